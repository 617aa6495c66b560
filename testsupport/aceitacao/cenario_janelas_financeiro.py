"""Every window of the main menu's "Financeiro" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Financeiro")
