"""Every window of the main menu's "Fiscal" once (janelas.py): the menu shows with the accounting module,
which the installer switches on in the installation's section of config.ini."""
import janelas

janelas.percorrer_menu("Fiscal", instalar=lambda s: s.ligar_modulos("ModContabil"))
