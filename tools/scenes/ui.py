"""Building blocks of the app's scene files: objects with ids, and the UI pieces (panels, labels,
buttons) in the app's one look, laid out on a 1080 x 1920 portrait canvas."""
import json

# ---- the look: colours (RGBA floats), type sizes and spacing on the reference canvas

INK = [0.13, 0.15, 0.20, 1]          # body text
MUTED = [0.42, 0.46, 0.54, 1]        # secondary text
WHITE = [1, 1, 1, 1]
SURFACE = [1, 1, 1, 0.96]            # cards and sheets
CHIP = [0.93, 0.95, 0.99, 1]         # secondary buttons
CHIP_DOWN = [0.82, 0.87, 0.97, 1]
ACCENT = [0.20, 0.46, 0.96, 1]       # primary buttons
ACCENT_DOWN = [0.14, 0.36, 0.82, 1]
SCRIM = [0.05, 0.07, 0.12, 0.55]     # behind dialogs
BACKDROP = [0.91, 0.93, 0.96, 1]     # camera clear colour

TITLE = 84
HEADING = 56
BODY = 44
SMALL = 34

MARGIN = 48
GAP = 24
ROW = 112                             # button height

UI_LAYER = 5

# A screen canvas' scaler: from the 1080 x 1920 portrait reference, halfway between width and height
# so that narrower and wider phones both keep the layout.
SCALER = ("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5})
MIDDLE_CENTER, MIDDLE_LEFT, UPPER_LEFT = 4, 3, 0


class Scene:
    """Objects in file order; each object and component takes the next free id."""

    def __init__(self):
        self.objects = []
        self.next_id = 1

    def take_id(self):
        self.next_id += 1
        return self.next_id - 1

    def obj(self, name, parent=None, components=(), active=True, layer=None, tag=None, transform=None):
        """Adds an object; components are (type, fields) pairs. Returns (object id, component ids)."""
        oid = self.take_id()
        entry = {"id": oid, "name": name}
        if parent is not None:
            entry["parent"] = parent
        if not active:
            entry["active"] = False
        if layer is not None:
            entry["layer"] = layer
        if tag is not None:
            entry["tag"] = tag
        comps, ids = [], []
        first = transform or ("RectTransform" if layer == UI_LAYER else "Transform", {})
        for ctype, fields in [first, *components]:
            cid = self.take_id()
            c = {"id": cid, "type": ctype}
            if fields:
                c["fields"] = fields
            comps.append(c)
            ids.append(cid)
        entry["components"] = comps
        self.objects.append(entry)
        return oid, ids

    def write(self, path):
        lines = [json.dumps(o, ensure_ascii=False) for o in self.objects]
        text = '{\n  "format": "figurine-scene",\n  "version": 1,\n  "objects": [\n    '
        text += ",\n    ".join(lines) + "\n  ]\n}\n"
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


def ref(i):
    return {"ref": i}


def call(target, method, argument=None):
    c = {"target": ref(target), "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def at(anchor, size, pos=(0, 0), pivot=None):
    """A rect of a fixed size placed at one anchor point of its parent."""
    return rect(anchor, anchor, size, pos, pivot or anchor)


FILL = rect((0, 0), (1, 1), (0, 0))


class UI:
    """UI pieces on a scene, all on the UI layer."""

    def __init__(self, scene):
        self.s = scene

    def node(self, name, parent, layout=FILL, components=(), active=True):
        return self.s.obj(name, parent, components, active, UI_LAYER, transform=("RectTransform", layout))

    def canvas(self, name, parent=None, sorting=0, extra=()):
        """A screen canvas scaled from the 1080 x 1920 portrait reference (SCALER)."""
        return self.s.obj(name, parent, [
            ("Canvas", {"sortingOrder": sorting} if sorting else {}),
            SCALER,
            ("GraphicRaycaster", {}),
            *extra], layer=UI_LAYER, transform=("RectTransform", {}))

    def panel(self, name, parent, layout=FILL, color=SURFACE, active=True, extra=()):
        return self.node(name, parent, layout, [("Image", {"color": color}), *extra], active)

    def label(self, name, parent, text, layout=FILL, size=BODY, color=INK, align=MIDDLE_CENTER, extra=()):
        return self.node(name, parent, layout, [("Text", {
            "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}),
            *extra])

    def button(self, name, parent, text, layout, onclick=(), primary=False, size=BODY, extra=()):
        """A flat button: a tinted rect with a centred label child "Text"."""
        normal, down = (ACCENT, ACCENT_DOWN) if primary else (CHIP, CHIP_DOWN)
        oid, ids = self.node(name, parent, layout, [("Image", {"color": normal})])
        image = ids[1]
        button_fields = {"TargetGraphic": ref(image), "NormalColor": normal, "HighlightedColor": normal,
                         "SelectedColor": normal, "PressedColor": down}
        if onclick:
            button_fields["OnClick"] = list(onclick)
        bid = self.s.take_id()
        self.s.objects[-1]["components"].append({"id": bid, "type": "Button", "fields": button_fields})
        for ctype, fields in extra:
            cid = self.s.take_id()
            entry = {"id": cid, "type": ctype}
            if fields:
                entry["fields"] = fields
            self.s.objects[-1]["components"].append(entry)
            ids.append(cid)
        self.label("Text", oid, text, size=size, color=WHITE if primary else INK)
        return oid, [ids[0], image, bid, *ids[2:]]
