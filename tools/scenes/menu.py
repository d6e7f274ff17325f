"""The scene "Menu", the app's first: the title, the category switcher with its confirmation tip, a
start button per category, an unlock button, the privacy panels, the ad bridge with its canvas and
dialogs, the platform-dependent parts and the game-over hook."""
from ui import (ACCENT, BACKDROP, BODY, GAP, HEADING, INK, MARGIN, MIDDLE_CENTER, MUTED, ROW, SCRIM, SMALL,
                SURFACE, TITLE, UI, UPPER_LEFT, WHITE, FILL, Scene, at, call, rect, ref)

CATEGORIES = [
    ("姿势", "八种预设姿势，一键切换，\n转动模特从各个角度观察。"),
    ("换装", "上衣、下装和鞋子各有三种配色，\n随心搭配你的模特。"),
    ("编辑", "拖动手、脚和头部的控制点，\n摆出属于你的独特姿势。"),
]
DOCUMENTS = [("btnPermissionList", "权限清单"), ("btnPersonalInfo", "个人信息收集清单"),
             ("btnInfoList", "第三方共享个人信息清单")]
CARD_W = 1080 - 2 * MARGIN


def dialog(u, parent, name, layout, active=False):
    """A full-screen scrim with a centred white card; returns (scrim, card)."""
    scrim, _ = u.panel(name, parent, FILL, SCRIM, active)
    card, _ = u.panel("Card", scrim, layout, SURFACE)
    return scrim, card


def two_buttons(u, card, no_text, yes_text, no_name="Button_No", yes_name="Button_Yes", no_click=(), yes_click=()):
    w = (CARD_W - 160 - 2 * MARGIN - GAP) // 2
    no, no_ids = u.button(no_name, card, no_text, at((0, 0), (w, ROW), (MARGIN, MARGIN)), no_click)
    yes, yes_ids = u.button(yes_name, card, yes_text, at((1, 0), (w, ROW), (-MARGIN, MARGIN)), yes_click, primary=True)
    return no_ids[2], yes_ids[2]


def ad_bridge(s, u):
    """The ad bridge with its own canvas above everything: the reward and loop dialogs and a
    loading cover whose colour follows the platform."""
    bridge, _ = s.obj("AdEmpty", components=[("AdEmpty", {})])
    canvas, _ = u.canvas("CustomCanvas", bridge, sorting=20)
    panel, _ = u.node("Panel", canvas)
    card = rect((0.5, 0.5), (0.5, 0.5), (CARD_W - 160, 520))
    _, reward_card = dialog(u, panel, "RewardDialog", card)
    u.label("Text_Dialog", reward_card, "观看视频解锁", at((0.5, 1), (CARD_W - 240, 200), (0, -70)), HEADING, INK)
    two_buttons(u, reward_card, "取消", "观看")
    _, loop_card = dialog(u, panel, "LoopDialog", card)
    u.label("Text", loop_card, "观看一段视频，支持我们继续更新？", at((0.5, 1), (CARD_W - 240, 200), (0, -70)), BODY, INK)
    two_buttons(u, loop_card, "下次吧", "好的")
    loading, _ = u.panel("Loading1", panel, FILL, WHITE, active=False, extra=[("HideLoadingImage", {})])
    u.label("Text", loading, "加载中…", at((0.5, 0.5), (600, 120)), HEADING, MUTED)
    s.objects[_index(s, bridge)]["components"][1]["fields"] = {"Loading1": ref(loading)}


def privacy(s, u):
    """The privacy module, kept across scenes on its own canvas: the list of documents and the
    document view."""
    root, _ = s.obj("ExtraInfo", components=[
        ("Canvas", {"sortingOrder": 10}),
        ("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}),
        ("GraphicRaycaster", {})], layer=5, transform=("RectTransform", {}))
    module = s.take_id()
    _, extra_card = dialog(u, root, "ExtraInfoPanel", rect((0.5, 0.5), (0.5, 0.5), (CARD_W, 760)))
    u.label("Title", extra_card, "隐私信息", at((0.5, 1), (CARD_W, 110), (0, -40)), HEADING, INK)
    for i, (name, text) in enumerate(DOCUMENTS):
        u.button(name, extra_card, text, at((0.5, 1), (CARD_W - 2 * MARGIN, ROW), (0, -190 - i * (ROW + GAP))))
    _, close_ids = u.button("btnCloseExtraInfoPanel", extra_card, "关闭", at((0.5, 0), (CARD_W - 2 * MARGIN, ROW),
                                                                              (0, MARGIN)), primary=True)
    show, _ = u.panel("ShowInfoPanel", root, FILL, [0.97, 0.98, 1, 1], active=False)
    _, text_ids = u.label("Content", show, "", rect((0, 0), (1, 1), (-2 * MARGIN - 40, -260), (-20, -80)), SMALL,
                          INK, UPPER_LEFT)
    bar, bar_ids = u.panel("Scrollbar", show, rect((1, 0), (1, 1), (12, -260), (-MARGIN, -80), (1, 0.5)),
                           [0.86, 0.89, 0.95, 1])
    _, handle_ids = u.panel("Handle", bar, FILL, [0.62, 0.68, 0.80, 1])
    bar_component = s.take_id()
    s.objects[_index(s, bar)]["components"].append({"id": bar_component, "type": "ScrollBar", "fields": {
        "Direction": 3, "HandleRect": ref(handle_ids[0]), "Value": 1, "Size": 1}})
    _, back_ids = u.button("btnCloseShowInfoPanel", show, "返回", at((0, 1), (200, 110), (MARGIN, -MARGIN)))
    u.label("Title", show, "隐私信息", at((0.5, 1), (600, 110), (0, -MARGIN)), HEADING, INK)
    s.objects[_index(s, root)]["components"].append({"id": module, "type": "ExtraInfoModule", "fields": {
        "btnCloseExtraInfoPanel": ref(close_ids[2]), "btnCloseShowInfoPanel": ref(back_ids[2]),
        "txtContent": ref(text_ids[1]), "sbContentScrollbar": ref(bar_component)}})


def _index(s, oid):
    return next(i for i, o in enumerate(s.objects) if o["id"] == oid)


def categories(s, u, canvas, menu):
    """The category tabs (the switcher), one card per category under them, and the confirmation tip."""
    tabs, _ = u.node("Categories", canvas, at((0.5, 1), (CARD_W, ROW), (0, -560), (0.5, 1)))
    w = (CARD_W - 2 * GAP) // 3
    for i, (name, _) in enumerate(CATEGORIES):
        u.button(name, tabs, name, at((0, 0.5), (w, ROW), (i * (w + GAP), 0), (0, 0.5)))
    panels = []
    for i, (name, text) in enumerate(CATEGORIES):
        panel, _ = u.panel(name, canvas, at((0.5, 1), (CARD_W, 720), (0, -720), (0.5, 1)), SURFACE, active=i == 0)
        u.label("Heading", panel, name, at((0.5, 1), (CARD_W, 110), (0, -50)), HEADING, ACCENT)
        u.label("Text", panel, text, at((0.5, 1), (CARD_W - 2 * MARGIN, 160), (0, -170)), BODY, INK)
        u.button("StartButton", panel, "开始", at((0.5, 0), (CARD_W - 2 * MARGIN, ROW + 16), (0, MARGIN)),
                 [call(menu, "StartGame")], primary=True)
        if name == "姿势":
            u.button("UnlockButton", panel, "观看视频解锁全部姿势", at((0.5, 0), (CARD_W - 2 * MARGIN, ROW),
                                                                    (0, MARGIN + ROW + 16 + GAP)),
                     extra=[("ADButton", {"adKeyType": 2, "key": "unlock.poses"})])
        panels.append(panel)
    tip, tip_card = dialog(u, canvas, "TipPanel", rect((0.5, 0.5), (0.5, 0.5), (CARD_W - 160, 460)))
    _, tip_text = u.label("TipText", tip_card, "", at((0.5, 1), (CARD_W - 240, 200), (0, -60)), HEADING, INK)
    no, yes = two_buttons(u, tip_card, "取消", "确定", "No", "Yes")
    group_component = s.take_id()
    s.objects[_index(s, tabs)]["components"].append({"id": group_component, "type": "ButtonGroup", "fields": {
        "subButtonList": [ref(p) for p in panels], "tipPanel": ref(tip), "tipText": ref(tip_text[1]),
        "no": ref(no), "yes": ref(yes)}})


def build(path):
    s = Scene()
    u = UI(s)
    ad_bridge(s, u)
    s.obj("Main Camera", tag="MainCamera", components=[("Camera", {"clearFlags": 2, "backgroundColor": BACKDROP})])
    s.obj("EventSystem", components=[("EventSystem", {}), ("StandaloneInputModule", {})])
    s.obj("AudioManager", components=[("AudioSource", {}), ("AudioManager", {"m_AudioClip": {"resource": "Click"}})])
    _, menu_ids = s.obj("Menu", components=[("Menu", {})])
    s.obj("GameOver", components=[("GameOver", {})])
    privacy(s, u)

    canvas, _ = u.canvas("Canvas")
    u.label("Title", canvas, "姿势模特", at((0.5, 1), (CARD_W, 160), (0, -260), (0.5, 1)), TITLE + 24, INK)
    u.label("Subtitle", canvas, "摆姿势 · 换装扮 · 自由编辑", at((0.5, 1), (CARD_W, 80), (0, -430), (0.5, 1)), BODY, MUTED)
    categories(s, u, canvas, menu_ids[1])
    # The privacy and OPPO-only buttons reach the live module and bridge, not this file's copies,
    # which give way to those kept from the first load when the menu is loaded again.
    u.button("PrivacyButton", canvas, "隐私信息", at((0.5, 0), (360, ROW), (0, 2 * MARGIN)), size=SMALL + 4,
             extra=[("ExtraInfoButton", {})])
    u.button("OppoUnlockButton", canvas, "OPPO 专享：观看视频解锁全部服装", at((0.5, 0), (CARD_W, ROW), (0, 2 * MARGIN + ROW + GAP)),
             size=SMALL + 4, extra=[("ADButton", {"adKeyType": 2, "key": "unlock.outfits.oppo"}), ("plat", {})])
    u.label("Version", canvas, "版本 1.0", at((0.5, 0), (400, 60), (0, MARGIN // 2)), SMALL - 6, MUTED, MIDDLE_CENTER)
    s.write(path)
