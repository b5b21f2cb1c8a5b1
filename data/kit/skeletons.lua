-- The two skeletons that all heroes and all pets share, parents first.
--
-- x and y place a bone on its parent, in the pixels of the pictures (128 to the unit, y up). `part` names the picture
-- that hangs on it and `order` sorts that picture. Figures face right, so their right limbs are the near ones. A pet's
-- orders lie between those of the rider's two legs. Limbs are drawn hanging straight down.
-- tools/sheets/figures.py reads the rows too: keep each on one line.
return {
  pixelsPerUnit = 128,

  hero = {
    { name = "body", parent = "", x = 0, y = 128, part = "torso", order = 50 },
    { name = "cape", parent = "body", x = -16, y = 92, part = "cape", order = 12 },
    { name = "arm_left", parent = "body", x = 36, y = 76, part = "arm_left", order = 14 },
    { name = "forearm_left", parent = "arm_left", x = 0, y = -44, part = "forearm_left", order = 15 },
    { name = "hand_left", parent = "forearm_left", x = 0, y = -40, part = "hand_closed_left", order = 16 },
    { name = "arm_right", parent = "body", x = -40, y = 76, part = "arm_right", order = 60 },
    { name = "forearm_right", parent = "arm_right", x = 0, y = -44, part = "forearm_right", order = 61 },
    { name = "hand_right", parent = "forearm_right", x = 0, y = -40, part = "hand_closed_right", order = 62 },
    { name = "head", parent = "body", x = 4, y = 102, part = "head", order = 54 },
    { name = "face", parent = "head", x = 0, y = 0, part = "face_idle", order = 55 },
    { name = "hair", parent = "head", x = -44, y = 104, part = "hair", order = 13 },
    { name = "hip_left", parent = "body", x = 17, y = -4, part = "hip_left", order = 20 },
    { name = "leg_left", parent = "hip_left", x = 0, y = -50, part = "leg_left", order = 21 },
    { name = "foot_left", parent = "leg_left", x = 0, y = -48, part = "foot_left", order = 22 },
    { name = "hip_right", parent = "body", x = -17, y = -4, part = "hip_right", order = 44 },
    { name = "leg_right", parent = "hip_right", x = 0, y = -50, part = "leg_right", order = 45 },
    { name = "foot_right", parent = "leg_right", x = 0, y = -48, part = "foot_right", order = 46 },
  },

  pet = {
    { name = "body", parent = "", x = 0, y = 118, part = "body", order = 32 },
    { name = "tail", parent = "body", x = -116, y = 22, part = "tail", order = 25 },
    { name = "head", parent = "body", x = 112, y = 40, part = "head", order = 40 },
    { name = "arm_left", parent = "body", x = 92, y = -8, part = "front_thigh_left", order = 28 },
    { name = "forearm_left", parent = "arm_left", x = 0, y = -54, part = "paw_left", order = 29 },
    { name = "hip_left", parent = "body", x = -62, y = -8, part = "hind_thigh_left", order = 26 },
    { name = "leg_left", parent = "hip_left", x = 0, y = -54, part = "paw_left", order = 27 },
    { name = "arm_right", parent = "body", x = 62, y = -8, part = "front_thigh_right", order = 36 },
    { name = "forearm_right", parent = "arm_right", x = 0, y = -54, part = "paw_right", order = 37 },
    { name = "hip_right", parent = "body", x = -88, y = -8, part = "hind_thigh_right", order = 34 },
    { name = "leg_right", parent = "hip_right", x = 0, y = -54, part = "paw_right", order = 35 },
  },
}
