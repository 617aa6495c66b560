#pragma once
// The rows typed at run time in the real-estate forms (buyers, entries,
// instalment groups, brokers, balloons, owners, canvassers, tenants,
// guarantors): each kind a list of fixed-height panels stacked at the top of
// its scroll box.  A list numbers its rows from 1 with a counter that only
// grows while the form lives, and a row's panel and controls carry that
// number in their names ("pCli_3" with "eCodCli_3", or "pFor_n2" with
// "eCodFor_n2"), so that one name stands for one row for good even after
// rows before it were removed, and the forms find a row's control by name.
// Most kinds are a table: edits side by side, each with an optional caption,
// then the row's "+" (a new row at the end) and "-" (this row away).  A kind
// laid out otherwise builds its own controls in MontarLinha.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QLineEdit;
class QScrollArea;
class QScrollBar;
class QWidget;

struct CampoLinhaPainel {
  CampoLinhaPainel(QString nome_, int largura_, QString legenda_ = {}, bool somenteLeitura_ = false,
                   bool data_ = false, QString inicial_ = {})
      : nome(std::move(nome_)), largura(largura_), legenda(std::move(legenda_)), somenteLeitura(somenteLeitura_),
        data(data_), inicial(std::move(inicial_)) {}
  QString nome;            // "eCodCli": the row's edit is "eCodCli_<n>"
  int largura;
  QString legenda;         // a caption beside the edit in the row ("Valor:"), or none
  bool somenteLeitura;
  bool data;               // the date mask
  QString inicial;         // the text a new row starts with
  QString dica;            // the edit's hint, or none
};

struct TipoLinhaPainel {
  QString painel;          // "pCli": the row's panel is "pCli_<n>"
  QString inserir{}, excluir{};      // the buttons' names, numbered as the edits
  QString dicaInserir{}, dicaExcluir{};
  std::vector<CampoLinhaPainel> campos{};
  bool esvaziaUnica = false;         // removing the only row left empties it instead
  bool primeiraFica = true;          // row 1 is never removed
  QString separador = QStringLiteral("_");  // between a name and the row number
  int altura = 30;
  int topo = 4;                      // the edits' top; the buttons stand a pixel higher
};

class LinhasPainel : public QObject {
  Q_OBJECT
public:
  LinhasPainel(QScrollArea* lista, TipoLinhaPainel tipo);

  QWidget* Inserir();
  // Takes the row away as the kind's rules allow (see TipoLinhaPainel).
  void Remover(QWidget* linha);
  // The rows in their order on the screen.
  const QList<QWidget*>& Linhas() const { return linhas_; }
  int Numero(const QWidget* linha) const;
  // What follows a name in row numero's controls ("_3", "_n3").
  QString Sufixo(int numero) const { return tipo_.separador + QString::number(numero); }
  // The edit nome ("eValPre") of a row.
  QLineEdit* Campo(const QWidget* linha, const QString& nome) const;
  QLineEdit* Campo(int indice, const QString& nome) const { return Campo(linhas_.at(indice), nome); }
  QStringList Textos(const QString& nome) const;

signals:
  void inserida(QWidget* linha);
  void removida(QWidget* linha);

protected:
  // Builds a new row's controls in its panel and gives the panel its size.
  virtual void MontarLinha(QWidget* painel, int numero);
  QScrollBar* Barra() const;

private:
  void Reposicionar();

  QScrollArea* lista_;
  QWidget* conteudo_;
  TipoLinhaPainel tipo_;
  int contador_ = 0;
  QList<QWidget*> linhas_;
};
