#pragma once
// "Alterar/Criar/Excluir Campo": the dialog in which a user declares a field
// of a table of the system, or a new table, or drops a field he declared
// (campos_usuario.h does the work).  When it really closes after changes,
// the schema check adds the new columns of every table changed while it
// was open.
#include <QStringList>

#include "foundation/ui/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TmovCriCam : public TForm {
  Q_OBJECT
public:
  explicit TmovCriCam(QWidget* dono = nullptr);

  QComboBox* eTabCam;
  QLineEdit* eTexExiTab;
  QLineEdit* eNomCam;
  QLineEdit* eTexExiCam;
  QComboBox* eTipCam;
  QLabel* lTamCam;
  QLineEdit* eTamCam;
  QLineEdit* eValDefCam;
  QCheckBox* cbObrCam;
  QComboBox* eTabRel;
  QComboBox* eCamRel;
  QPushButton* bConfirmar;
  QPushButton* bExcluir;
  QPushButton* bCancelar;

  // The tables changed while the dialog is open, each once.
  const QStringList& TabelasAlteradas() const { return alteradas_; }

private:
  void Montar();
  void TabelaEscolhida();
  void CarregarCampo();
  void TipoEscolhido();
  void TabelaRelacionadaEscolhida();
  void Confirmar();
  void Excluir();
  bool PodeFechar();
  void AoFechar();

  QStringList alteradas_;
};
