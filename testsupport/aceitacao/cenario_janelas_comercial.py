"""Every window of the main menu's "Comercial" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Comercial")
