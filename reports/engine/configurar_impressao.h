#pragma once
// The print set-up of a report (tRelSof1::TelaConfigurarImpressao): the
// panel pImp of the engine lent to a dialog "Configurar impressora".
//
// What it edits is section [Configuracoes] of the engine's open layout file,
// written through that same object and saved at once (a second INI object on
// the file would be overwritten when the engine writes its own copy back).
// The output options (check boxes, initial characters, copies, output file,
// matrix or ink-jet) are written as soon as they change, so "Cancelar" keeps
// them; paper, orientation and printer only on OK.  The printer is kept under
// "Impressora." + the computer name, or + the user code when PorUsuario is
// "1" (ChaveImpressoraRel).
#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;
class tRelSof1;

class ConfiguracaoImpressao : public QObject {
  Q_OBJECT
public:
  explicit ConfiguracaoImpressao(tRelSof1& relatorio);

  // The dialog; see tRelSof1::TelaConfigurarImpressao.
  int Executar(QObject* sender);

  QWidget* pImp = nullptr;
  QTabWidget *pcImp = nullptr, *pcPap = nullptr;
  QRadioButton *cbMat = nullptr, *cbJat = nullptr;
  QComboBox *cbLis = nullptr, *eNomPap = nullptr;
  QLineEdit *eDri = nullptr, *eOnd = nullptr, *eLar = nullptr, *eAlt = nullptr, *ePagSiz = nullptr;
  QCheckBox *cbArq = nullptr, *cbPai = nullptr, *cbPpla = nullptr;

private:
  void LigarOpcoesImediatas();
  void Carregar(const QStringList& impressoras);
  void CarregarImpressoras(const QStringList& impressoras);
  void TrocarImpressora();
  void AvisarCompartilhamento(const QString& impressora);
  void EscolherPapel(int indice);
  void HabilitarMedidas(bool habilitar);
  void BotaoOk();
  int Confirmar(QObject* sender);
  QString ImpressoraEscolhida() const;
  QString Ler(const char* chave, const QString& padrao = {}) const;
  void Gravar(const QString& chave, const QString& valor);

  tRelSof1& rel_;
  bool carregando_ = false;
};

// The paper list of the dialog: name padded to 60 characters (the roll to
// 64), ";" and the three-digit code.
QStringList PapeisConfiguracao();
// Whether a printer name holds one of the fragments that mark an ink-jet or
// laser printer (any letter case).
bool ImpressoraJatoTinta(const QString& impressora);
// Whether a share name (the part after its last "\") needs the renaming
// advice of matrix printing: longer than 10 characters, or holding "-",
// a blank, "/" or ",".
bool CompartilhamentoInadequado(const QString& compartilhamento);
