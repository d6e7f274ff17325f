"""The scene "Game": the mannequin with its IK targets, the pose and outfit sheet, the main and
editing-mode controls, and the editor root with its scene window and handles."""
import json
import os

from ui import (BACKDROP, SCALER, BODY, GAP, HEADING, INK, MARGIN, MIDDLE_LEFT, MUTED, ROW, SMALL, TITLE, UI, UI_LAYER,
                Scene, at, call, rect, ref)

HERE = os.path.dirname(os.path.abspath(__file__))

# Ids below 200 belong to the mannequin and its IK targets (mannequin.json). Ids 900-999 are kept
# for the editor's inputs (the scene window's and the tool keys) and its canvas' scaler, added after
# the rest was laid out.
MANNEQUIN_IDS = {"root": 8, "modelController": 13, "renderers": [54, 57, 60, 63, 66, 69],
                 "ikTargets": [70, 77, 84, 91, 98]}
POSES = ["1", "2", "3", "4", "5", "6", "7", "8"]
OUTFITS = [("上衣", "上衣"), ("下装", "下装"), ("鞋子", "鞋子")]
LOOKS = [("默认", "默认"), ("绿", "绿色"), ("黑", "黑色")]
SHEET_HEIGHT = 880


def mannequin(s):
    with open(os.path.join(HERE, "mannequin.json"), encoding="utf-8") as f:
        s.objects.extend(json.load(f))
    s.next_id = 200


def world(s):
    s.obj("Main Camera", tag="MainCamera", transform=("Transform", {
        "localPosition": [0, 0.5, 4.2], "localRotation": [0, 0.9986295, -0.0523360, 0]}), components=[
        ("Camera", {"fieldOfView": 60, "clearFlags": 2, "backgroundColor": BACKDROP})])
    camera_id = s.objects[-1]["components"][1]["id"]
    s.obj("Light", transform=("Transform", {"localRotation": [0.0594, 0.9254, -0.3368, 0.1632]}),
          components=[("Light", {"type": 1, "intensity": 1})])
    # A flat disc to stand on.
    s.obj("Ground", transform=("Transform", {"localPosition": [0, -0.01, 0], "localScale": [1.4, 0.02, 1.4]}),
          components=[("MeshFilter", {}), ("MeshRenderer", {}), ("PrimitiveMesh", {"shape": 0}),
                      ("ShaderMaterial", {"color": [0.80, 0.83, 0.89, 1]})])
    return camera_id


def scene_inputs(s, window_object):
    """The scene window's inputs, with ids from 900: the mouse and keyboard input and the touch
    input with its mode buttons, both feeding the navigating scene component."""
    for offset, input_type in enumerate(["RuntimeSceneInput", "MobileSceneInput"]):
        window_object["components"].append({"id": 900 + offset, "type": input_type})


def editor_root(s, camera_id):
    """The editor root (off outside the editing mode), its scene window over the whole screen and
    the three handles, which act on what the scene window selects."""
    kuv, kuv_ids = s.obj("Kuv", components=[
        ("KuvBase", {}), ("KuvGraphics", {}), ("RuntimeHandlesComponent", {}),
        ("RuntimeUndoInput", {"UndoKey": 122, "RedoKey": 121, "RuntimeModifierKey": 306})])
    # The tool keys (W move, E rotate, R scale).
    s.objects[-1]["components"].append({"id": 902, "type": "RuntimeToolsInput"})
    appearance = kuv_ids[3]
    ui, _ = s.obj("UI", kuv, [("Canvas", {}), ("GraphicRaycaster", {}), ("KuvUIRaycaster", {})],
                  layer=UI_LAYER, transform=("RectTransform", {}))
    # Scaled like the app's canvas, so the touch input's mode buttons keep their size on the phone.
    s.objects[-1]["components"].append({"id": 903, "type": SCALER[0], "fields": SCALER[1]})
    window_object, win_ids = s.obj("SceneWindow", ui, [
        ("RuntimeCameraWindow", {"m_windowType": 2, "m_camera": ref(camera_id)}),
        ("KuvGraphicsLayer", {}), ("RuntimeHandlesHitTester", {}),
        ("RuntimeSceneComponent", {})],
        layer=UI_LAYER, transform=("RectTransform", rect((0, 0), (1, 1), (0, 0), pivot=(0, 0))))
    window, hit_tester, selection = win_ids[1], win_ids[3], win_ids[4]
    scene_inputs(s, s.objects[-1])
    # The scene component shows the current tool's handle on the selection; the editing mode
    # switches their common parent on and off.
    handles, _ = s.obj("Handles")
    handle_components = {}
    for name, handle_type, input_type in [("PositionHandle", "PositionHandle", "PositionHandleInput"),
                                          ("RotationHandle", "RotationHandle", "BaseHandleInput"),
                                          ("ScaleHandle", "ScaleHandle", "BaseHandleInput")]:
        _, ids = s.obj(name, handles, [
            (handle_type, {"m_window": ref(window), "HitTester": ref(hit_tester), "Appearance": ref(appearance)}),
            (input_type, {})], active=False)
        handle_components[name] = ids[1]
    selection_entry = next(c for o in s.objects for c in o["components"] if c["id"] == selection)
    selection_entry["fields"] = {"m_positionHandle": ref(handle_components["PositionHandle"]),
                                 "m_rotationHandle": ref(handle_components["RotationHandle"]),
                                 "m_scaleHandle": ref(handle_components["ScaleHandle"])}
    gizmo_and_grid(s, window_object, appearance)
    return [handles]


def gizmo_and_grid(s, window_object, appearance):
    """The scene window's orientation gizmo (top right, drawn by its own camera) and the floor grid,
    which the window's scene component finds among its children. They take ids 950-999."""
    kept, s.next_id = s.next_id, 950
    s.obj("SceneGizmo", window_object, [("Camera", {}), ("SceneGizmo", {"Appearance": ref(appearance)})])
    s.obj("SceneGrid", window_object, [("SceneGrid", {"Appearance": ref(appearance)})])
    assert s.next_id < 1000, "the gizmo and the grid keep to ids 950-999"
    s.next_id = kept


def sheet(u, canvas):
    """The bottom sheet of pose and outfit choices: one row per group, the group's name on the left."""
    group, _ = u.panel("SubButtons", canvas, rect((0, 0), (1, 0), (0, SHEET_HEIGHT), pivot=(0.5, 0)))
    u.label("SheetTitle", group, "选择姿势与服装", at((0, 1), (600, 90), (MARGIN, -30)), HEADING, INK, MIDDLE_LEFT)
    label_w = 150
    button_w = (1080 - 2 * MARGIN - label_w - 3 * GAP) // 4
    top = -150

    def row(name, caption, choices, y, per_row=4):
        oid, _ = u.node(name, group, at((0, 1), (1080, ROW * 2 + GAP), (0, y)))
        u.label("Caption", oid, caption, at((0, 1), (label_w, ROW), (MARGIN, 0)), BODY, MUTED, MIDDLE_LEFT)
        for i, (button, text) in enumerate(choices):
            x = MARGIN + label_w + (i % per_row) * (button_w + GAP)
            yy = -(i // per_row) * (ROW + GAP)
            u.button(button, oid, text, at((0, 1), (button_w, ROW), (x, yy)))

    row("姿势", "姿势", [(p, "姿势" + p) for p in POSES], top)
    y = top - 2 * (ROW + GAP) - GAP
    for name, caption in OUTFITS:
        row(name, caption, LOOKS, y)
        y -= ROW + GAP
    return group


def controls(u, canvas, targets):
    """The main controls, the editing-mode controls and the debug panel; returns their ids."""
    top_bar_y = -MARGIN
    ids = {}
    ids["title"], _ = u.label("Title", canvas, "姿势模特", at((0.5, 1), (600, 110), (0, top_bar_y)), TITLE, INK)
    ids["backBtn"], _ = u.button("BackButton", canvas, "返回", at((0, 1), (200, 110), (MARGIN, top_bar_y)),
                                 [call(targets["menu"], "BackToMenu")])
    ids["showBtn"], _ = u.button("ShowButton", canvas, "全屏", at((1, 1), (200, 110), (-MARGIN, top_bar_y)))
    ids["hideBtn"], _ = u.button("HideButton", canvas, "显示菜单", at((1, 1), (260, 110), (-MARGIN, top_bar_y)))
    buttons, _ = u.node("Buttons", canvas, at((1, 0), (360, ROW), (-MARGIN, SHEET_HEIGHT + GAP)))
    ids["buttons"] = buttons
    ids["editButton"], _ = u.button("EditButton", buttons, "编辑姿势", at((0.5, 0.5), (360, ROW)),
                                    [call(targets["gameManager"], "StartEditorModel")], primary=True)

    panel, _ = u.panel("EditorPanel", canvas, rect((0, 0), (1, 0), (-2 * MARGIN, 200), (0, MARGIN + ROW + GAP), (0.5, 0)))
    ids["editorPanel"] = panel
    u.label("Hint", panel, "点选橙色圆点，拖动箭头调整手脚和头部", at((0.5, 1), (960, 80), (0, -20)), BODY, INK)
    _, pos_ids = u.label("Position", panel, "", at((0.5, 0), (460, 60), (-240, 20)), SMALL, MUTED)
    _, rot_ids = u.label("Rotation", panel, "", at((0.5, 0), (460, 60), (240, 20)), SMALL, MUTED)
    ids["debugTexts"] = (pos_ids[1], rot_ids[1])

    bar_y = MARGIN
    width = (1080 - 2 * MARGIN - 3 * GAP) // 4
    model = MANNEQUIN_IDS["modelController"]
    game = targets["gameManager"]
    for key, name, text, target, method, i, primary in [
            ("left", "LeftButton", "左转", model, "RotateLeft", 0, False),
            ("right", "RightButton", "右转", model, "RotateRight", 1, False),
            ("rest", "RestButton", "复位", game, "ResetBone", 2, False),
            ("stop", "StopEditorButton", "完成", game, "StopEditorModel", 3, True)]:
        oid, cids = u.button(name, canvas, text, at((0, 0), (width, ROW), (MARGIN + i * (width + GAP), bar_y)),
                             [call(target, method)], primary=primary)
        ids[key] = (oid, cids[2])
    return ids


def build(path):
    s = Scene()
    mannequin(s)
    camera_id = world(s)
    u = UI(s)
    s.obj("EventSystem", components=[("EventSystem", {}), ("KuvStandaloneInputModule", {"UseMouse": True})])
    s.obj("AudioManager", components=[("AudioSource", {}), ("AudioManager", {"m_AudioClip": {"resource": "Click"}})])
    _, menu = s.obj("SceneSwitch", components=[("Menu", {})])
    gm_obj = s.take_id()  # the GameManager's object is written last, once every control has an id
    gm = s.take_id()
    gm_transform = s.take_id()
    handle_objects = editor_root(s, camera_id)

    # Above the editor's canvas, whose scene window covers the whole screen.
    canvas, _ = u.canvas("Canvas", sorting=1)
    group = sheet(u, canvas)
    ids = controls(u, canvas, {"menu": menu[1], "gameManager": gm})
    s.obj("DebugPanel", components=[("DebugPanel", {"pos": ref(ids["debugTexts"][0]), "rot": ref(ids["debugTexts"][1])})])

    m = MANNEQUIN_IDS
    materials = [{"resource": f"models/mannequin/{part} {look}"} for part, _ in OUTFITS for look, _ in LOOKS]
    s.objects.append({"id": gm_obj, "name": "GameManager", "components": [
        {"id": gm_transform, "type": "Transform"},
        {"id": gm, "type": "GameManager", "fields": {
            "Player": ref(m["root"]), "subButtonGroup": ref(group),
            "RendererList": [ref(r) for r in m["renderers"]], "MaterialList": materials,
            "buttons": ref(ids["buttons"]), "backBtn": ref(ids["backBtn"]), "showBtn": ref(ids["showBtn"]),
            "hideBtn": ref(ids["hideBtn"]), "handleList": [ref(h) for h in handle_objects],
            "ikTargets": [ref(t) for t in m["ikTargets"]], "editorPanel": ref(ids["editorPanel"]),
            "StopEditorButton": ref(ids["stop"][0]), "leftButton": ref(ids["left"][1]),
            "rightButton": ref(ids["right"][1]), "restButton": ref(ids["rest"][1]),
            "modelController": ref(m["modelController"])}}]})
    assert s.next_id < 900, "ids 900-999 are kept for the editor's inputs, its canvas' scaler, the gizmo and the grid"
    pose_files(s, gm)
    s.write(path)


def pose_files(s, gm):
    """The pose library, switched on (ids 1000-1049)."""
    s.objects.append({"id": 1000, "name": "PoseLibrary", "components": [
        {"id": 1001, "type": "Transform"},
        {"id": 1002, "type": "PoseLibrary", "fields": {"PoseFiles": True, "gameManager": ref(gm)}}]})
