-- A bot is named by a noun and an id. The order matters: a name is recognised by the first entry found in it.
return {
  NOUNS = {
    "velkar", "master", "racer", "runner", "alligator", "ant", "bear", "bee", "bird", "camel", "cat", "cheetah",
    "chicken", "cow", "deer", "dog", "dolphin", "duck", "eagle", "fish", "fly", "fox", "frog", "giraffe", "goat",
    "hamster", "horse", "kitten", "lion", "lobster", "monkey", "octopus", "owl", "panda", "pig", "puppy", "rabbit",
    "rat", "scorpion", "seal", "shark", "sheep", "snail", "snake", "spider", "squirrel", "tiger", "turtle", "wolf",
    "zebra", "river", "breeze", "moon", "rain", "wind", "shadow", "dust", "fire", "flower", "firefly", "feather",
    "grass", "haze", "night", "surf", "thunder", "violet", "cherry", "frost", "frog", "star", "morvane",
  },
  HASHID = {
    "ln", "WP", "9y", "pM", "4k", "Lk", "vY", "Ja", "kl", "Rj", "YM", "5j", "Oy", "28", "jp", "NE", "6d", "B9",
    "bp", "yY", "Ql", "G4", "a0", "AD", "3p", "XW", "gV", "ZP", "eD", "M9", "Pd", "oG", "VG", "7N", "xo", "z9",
    "n6", "Dj", "0J", "d1", "E7", "19", "8W", "mp", "len", "WPP", "9Vy", "pQM", "4Yk", "Lnk", "v4Y", "Jza", "kAl",
    "R4j", "YpM", "5Nj", "OLy", "2k8", "jnp", "N0E", "65d", "Bv9", "bmp", "yAY", "Qdl", "Gp4", "ao0", "AGD", "32p",
    "X3W", "gzV", "Z6P", "eBD", "Mp9", "P9d", "obG", "VbG", "75N", "xvo", "zj9", "n96", "DMj", "0vJ", "dj1", "EX7",
    "1Y9", "8XW", "mYp", "lln", "WRP", "9yy", "pdM", "4Xk", "Lvk", "vXY", "Jna", "kXl", "Rkj", "YJM", "55j",
  },
}
