"""Every window of the main menu's "Utilitários > Outros Utilitários" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Utilitários", dentro_de=("Outros Utilitários",))
