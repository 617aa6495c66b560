"""Every window of the main menu's "Cadastros" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Cadastros")
