"""The arithmetic of the skeleton builder, on small rigs."""

import itertools
import math
import tomllib
import unittest

from asset_builder import atlas, keys, transforms
from asset_builder.parts import Part
from asset_builder.rig import Rig

TWO_ARMS = """
[bones]
body = {}
shoulder_left = { parent = "body" }
shoulder_right = { parent = "body", scale_x = -1 }
arm_left = { parent = "shoulder_left", x = 10 }
arm_right = { parent = "shoulder_right", x = 10 }
forearm_left = { parent = "arm_left", x = 30 }
forearm_right = { parent = "arm_right", x = 30 }

[slots]
hand_left = { parent = "forearm_left", x = 40 }
hand_right = { parent = "forearm_right", x = 40 }

[clips.wait]
duration = 0.5

# The body ends too far away for the arm, which has to leave its socket.
[clips.hold]
body.at = "0: 0 0 smooth, 1: 30 -40"
body.rotation = "0: 0, 1: -30"
hand_right.reach = "0: -50 20, 1: -50 20"
hand_right.part = "fist"
events = "0.25: grip"

[animations]
right = { clips = ["wait", "hold"] }
left = { clips = ["wait", "hold"], mirrored = true }
"""


def position(tree, animation, name, time):
    bones = {bone["name"]: bone for bone in tree["bones"]}
    point = (0, 0)
    while name:
        curves = tree["animations"][animation]["bones"].get(name, {})
        posed = bones[name] | {number: keys.value_at(curve, time) for number, curve in curves.items()}
        point = transforms.apply(transforms.matrix(posed), point)
        name = posed.get("parent")
    return point


class RigTest(unittest.TestCase):
    def setUp(self):
        self.tree = Rig(tomllib.loads(TWO_ARMS), {"fist": Part("", -2, -8, 10, 10)}).tree()

    def test_a_reaching_hand_stays_on_its_point_on_either_side(self):
        for (side, x), time in itertools.product([("right", -50), ("left", 50)], [0.5, 0.72, 1.05, 1.5]):
            with self.subTest(side=side, time=time):
                self.assertLess(math.dist(position(self.tree, side, f"hand_{side}", time), (x, 20)), 0.5)

    def test_a_later_mirrored_clip_brings_its_events_and_attachments(self):
        animation = self.tree["animations"]["left"]
        self.assertEqual(animation["duration"], 1.5)
        self.assertEqual(animation["events"], [[0.75, "grip"]])
        self.assertEqual(animation["slots"], {"hand_left": {"attachment": [[0.5, "fist"]]}})
        fist = self.tree["skins"]["default"]["hand_left"]["fist"]
        self.assertEqual((fist["x"], fist["y"]), (3, 3))

    def test_mistakes_in_a_description_stop_the_build(self):
        for mistake in ['leg.x = 1', 'body.alpha = 1', 'body.x = "1: 0, 0: 1"', 'body.at = "0: 1 2 3"']:
            with self.subTest(mistake), self.assertRaises(ValueError):
                Rig(tomllib.loads(f"bones.body = {{}}\n[animations.wrong]\n{mistake}"), {})


class AtlasTest(unittest.TestCase):
    def test_every_part_gets_a_padded_place_on_a_page(self):
        parts = {f"part_{i}": Part("", 0, 0, 40 + 37 * (i % 9), 30 + 53 * (i % 7)) for i in range(60)}
        parts["huge"] = Part("", 0, 0, 3000, 500)
        pages = atlas.pack(parts, zoom=2, apart=["*_?7"])

        self.assertIn({f"part_{tens}7" for tens in range(1, 6)}, [set(page.regions) for page in pages])
        self.assertCountEqual([name for page in pages for name in page.regions], parts)
        for page in pages:
            self.assertLessEqual(max(page.size()), atlas.PAGE_SIDE)
            for a, b in itertools.combinations(page.regions.values(), 2):
                gaps = [q[axis] - p[axis] - p[axis + 2] for p, q in ((a, b), (b, a)) for axis in (0, 1)]
                self.assertGreaterEqual(max(gaps), atlas.PADDING)
