"""Every window of the main menu's "Faturamento" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Faturamento")
