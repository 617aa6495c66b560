"""Every window of the main menu's "Configurações" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Configurações")
