#pragma once
// The rows typed in the sale contract form: buyers, entries, instalment
// groups, brokers and balloons, each kind a list of panels stacked in its
// scroll box.  A kind numbers its rows from 1 with a counter that only
// grows while the form lives, so "eCodCli_3" names one row for good even
// after rows before it were removed.  Row 1 is never removed; removing it
// empties its fields where the kind says so (the brokers), else does
// nothing.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;

struct CampoLinhaContrato {
  CampoLinhaContrato(QString nome_, int largura_, QString legenda_ = {}, bool somenteLeitura_ = false,
                     bool data_ = false, QString inicial_ = {})
      : nome(std::move(nome_)), largura(largura_), legenda(std::move(legenda_)), somenteLeitura(somenteLeitura_),
        data(data_), inicial(std::move(inicial_)) {}
  QString nome;            // "eCodCli": the row's edit is "eCodCli_<n>"
  int largura;
  QString legenda;         // a caption beside the edit in the row ("Valor:"), or none
  bool somenteLeitura;
  bool data;               // the date mask
  QString inicial;         // the text a new row starts with
};

struct TipoLinhaContrato {
  QString painel;          // "pCli": the row's panel is "pCli_<n>"
  QString inserir, excluir;          // the buttons' names, numbered as the edits
  QString dicaInserir, dicaExcluir;
  std::vector<CampoLinhaContrato> campos;
  bool esvaziaPrimeira = false;      // removing row 1 empties it
};

class LinhasContrato : public QObject {
  Q_OBJECT
public:
  LinhasContrato(QScrollArea* lista, TipoLinhaContrato tipo);

  static constexpr int kAltura = 30;

  QWidget* Inserir();
  void Remover(QWidget* linha);
  const QList<QWidget*>& Linhas() const { return linhas_; }
  int Numero(const QWidget* linha) const;
  // The edit nome ("eValPre") of a row.
  QLineEdit* Campo(const QWidget* linha, const QString& nome) const;
  QLineEdit* Campo(int indice, const QString& nome) const { return Campo(linhas_.at(indice), nome); }
  QStringList Textos(const QString& nome) const;

signals:
  void inserida(QWidget* linha);
  void removida(QWidget* linha);

private:
  void Reposicionar();

  QScrollArea* lista_;
  QWidget* conteudo_;
  TipoLinhaContrato tipo_;
  int contador_ = 0;
  QList<QWidget*> linhas_;
};
