"""Writes the app's scenes "Game" and "Menu" into assets/scenes. Run from anywhere:
python3 tools/scenes/make_scenes.py"""
import os

import game
import menu

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

if __name__ == "__main__":
    game.build(os.path.join(ROOT, "assets", "scenes", "Game.json"))
    menu.build(os.path.join(ROOT, "assets", "scenes", "Menu.json"))
