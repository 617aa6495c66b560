#pragma once
// The options of a record form, per user, in the form's section of
// \ini\config.ini: "AbrirInserindo", "ConfirmarAposUltimo",
// "InserirAposUltimo", "AutoEdicao" and "AbrirConsultando".
//
// They are read into Pg (pAbrirInserindo, pConfirmarAposUltimo,
// pInserirAposUltimo, pAbrirConsultando), where the shared handlers find
// them, at set-up and after the options command.  "AutoEdicao" switches on
// the automatic edit of `dsp` only when it is "1" and the user may alter the
// form's records (PermiteAlterar, asked silently): typing must not start an
// edit that the navigator would refuse.
#include <QString>
#include <functional>

class TForm;

// ler(key, default) gives the option's text.
using LeitorOpcao = std::function<QString(const QString& chave, const QString& padrao)>;
void AplicarOpcoesFormulario(TForm& form, const LeitorOpcao& ler);

// The options command (menu item Opes1): writes the descriptions and the
// defaults when the section has none yet, shows the condition dialog on the
// section, and reads the options again.
void ExecutarOpcoesFormulario(TForm& form);
