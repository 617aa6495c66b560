#pragma once
// The copy of the program folder's pictures ("\img") that the main menu's
// "Backup imagens" makes: a folder is asked for ("Selecione onde salvar
// backup imagens"), the pictures go to its subfolder "Backup_Imagens", and
// on success today's date is stored in the option `DatUltBacIma` of the
// config table and "Backup concluído" is shown.
void BackupImagens();
