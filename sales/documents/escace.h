#pragma once
// "Movimento de Escolha de Acessório": the accessories of one item.  The
// tree shows the product's accessory groups with their default items and
// the product's components with their own groups; the list shows the items
// of the group chosen in the tree, priced with the readjust percentage; a
// pick sets the group's item (or none).  The dialog writes nothing: on OK
// the caller reads vValDif, slEscAce, eValAce and the tree's node objects.
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "sales/documents/escolha_acessorios.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct GrupoAcessorio;

// One per tree node and per list entry.
struct TCodigos_mEscAce {
  QString CodMer;         // the product the node belongs to (a component node: the component)
  QString CodAce;         // the accessory group; empty for a component node
  QString CodIteAce;      // the item chosen for the group; empty when none
  QString TextoOriginal;  // the node's base text
  Decimal ValVen;         // the chosen item's value; 0 when none
  Decimal Qua;            // the group's quantity for the product
};

class TmovEscAce : public TForm, public EscolhaAcessorios {
  Q_OBJECT
public:
  explicit TmovEscAce(QWidget* dono = nullptr);
  ~TmovEscAce() override;

  QString codmer;
  Decimal PorRea;
  Decimal vSomAcePad;
  Decimal vValDif;
  QStringList slEscAce;

  QLabel* lMer;
  QTreeWidget* tv1;
  QListWidget* lb2;
  QLineEdit *eValMer, *eValAce, *eValTot;
  QPushButton *bOk, *bCancelar;
  QWidget* pDet;
  QTimer* Timer1;

  // Fills the tree; false when it got no node.
  bool ListaItems();
  // The object of a tree node or of a list entry.
  TCodigos_mEscAce* Codigos(QTreeWidgetItem* no) const;
  TCodigos_mEscAce* Codigos(QListWidgetItem* entrada) const;
  // The list for the selected node, the pick of a list entry.
  void tv1Change();
  void lb2Click(QListWidgetItem* entrada);
  void Somar();
  // The results, with any close.
  void FormClose();
  void Timer1Timer();

  // The chooser as the sales documents call it.
  void Preparar(int codMer, const QString& legenda, const QString& valorUnitario, const Decimal& porRea) override;
  bool ListarAcessorios() override { return ListaItems(); }
  bool MostrarModal() override;
  Decimal ValorEscolhido() const override { return vValDif; }
  QString DescricaoEscolhida() const override { return slEscAce.join(QStringLiteral("\r\n")); }
  std::vector<AcessorioEscolhido> Escolhidos() const override;

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  QTreeWidgetItem* NovoNo(QTreeWidgetItem* pai, std::unique_ptr<TCodigos_mEscAce> c, const QString& texto);
  QTreeWidgetItem* NoDeGrupo(QTreeWidgetItem* pai, const GrupoAcessorio& g, bool comPadrao);
  void PercorrerComponentes(const QString& produto, QTreeWidgetItem* pai, QSet<QString>& ramo);
  std::vector<QTreeWidgetItem*> NosEmOrdem() const;
  void ProximoNo();

  std::deque<std::unique_ptr<TCodigos_mEscAce>> objetosNos_;
  std::vector<std::unique_ptr<TCodigos_mEscAce>> objetosLista_;
};

// A group's node text: "*" + name, then " -> " + item + " R$ " + value
// ("%9n") when an item is chosen.
QString TextoNoAcessorio(const QString& original, const QString& item, const Decimal& valor);
