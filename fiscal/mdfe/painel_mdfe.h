#pragma once
// The small dialogs of the manifest's lists: a panel of captioned fields
// with its two buttons, shown modally and coming back as often as the list
// asks; and the one-value queries the lists decide on.
#include <QString>
#include <QVariant>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class tEditFind;

class PainelMdf {
public:
  PainelMdf(QWidget* dono, const char* nome, const char* confirmar, const char* sair);
  ~PainelMdf();
  PainelMdf(const PainelMdf&) = delete;
  PainelMdf& operator=(const PainelMdf&) = delete;

  QLineEdit* Texto(const char* nome, const char* legenda);
  tEditFind* Busca(const char* nome, const char* legenda, const char* tabela, const char* chave, const char* resposta);
  // The panel's own caption, shown as a heading above its fields (the
  // dialog's title may say more, or less, than the panel).
  void Cabecalho(const char* legenda);
  // A row of the panel holding any widget (a grid with its buttons).
  void Linha(QWidget* w);
  QWidget* Painel() const { return painel_; }
  QPushButton* Confirmar() const { return confirmar_; }
  // True when the first button closed it.
  bool Mostrar(const char* titulo, const char* nomeFormulario);

private:
  QWidget* painel_;
  QFormLayout* campos_;
  QPushButton* confirmar_;
};

// The first column of the first row of sql, whose parameters are :p0, :p1...;
// an invalid value when there is no row.
QVariant ValorConsultaMdf(const QString& sql, const QVariantList& valores = {});
// A new key of a list table, taken before its row is written.
int NovoCodigoMdf(const char* tabela);
