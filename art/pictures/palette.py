"""The game's colours. Every picture takes its hues from here, so that they sit together."""

from typing import NamedTuple


class Hue(NamedTuple):
    """One colour in four tones: lit from the upper left, outlined in its own darkest."""

    light: str
    base: str
    shade: str
    outline: str


PINK = Hue("#ffeafb", "#f5a8ea", "#cf74d8", "#6a2a8c")
ROSE = Hue("#ffd0dc", "#ff7fa3", "#e04a7c", "#8a1c4a")
RED = Hue("#ff9f86", "#f2543f", "#c22f34", "#74141f")
ORANGE = Hue("#ffd49a", "#ff9a3c", "#e4661b", "#86360c")
GOLD = Hue("#fff7c2", "#ffd23f", "#f29d17", "#8f4d0a")
LIME = Hue("#e2fb9c", "#9fdf55", "#57ad3e", "#245c25")
GREEN = Hue("#a6ea78", "#4fb95c", "#21844f", "#0f4a37")
TEAL = Hue("#bdfbe9", "#45dcc0", "#17a39f", "#0a5560")
SKY = Hue("#dff8ff", "#6fd0ff", "#2f92e6", "#14488f")
BLUE = Hue("#9cc2ff", "#4d7df2", "#3148bd", "#19226e")
VIOLET = Hue("#e0c6ff", "#a673f2", "#7443cc", "#3a1c7d")
SAND = Hue("#fbecb9", "#e8cc88", "#c59d5f", "#7d5c31")
WOOD = Hue("#dcae74", "#ad7440", "#7a4a2a", "#402315")
SLATE = Hue("#a3aed0", "#6c779f", "#444b78", "#20244a")
MARBLE = Hue("#fbfdf7", "#d5e6e2", "#97b4bd", "#43627a")
BONE = Hue("#ffffff", "#e9e6dc", "#b7b4b0", "#6d6b74")
BASALT = Hue("#8a7180", "#574356", "#35283b", "#1b1220")

INK = "#241440"
WHITE = "#ffffff"
DEEP_SEA = "#0b3f7d"

FONT = "Cherry Bomb"
