#pragma once
// What the two accessory registers share (tcadAceMer, tcadMerAce): a
// header record form, an item grid of fixed columns filled from the item
// table and the item's computed columns, a totals row under it, "&Inserir",
// "E&xcluir" and "&Alterar" (disabled) above it.  The grid is reloaded when
// the header changes; an item is deleted in a transaction of its own; the
// header goes after its items, in one transaction.  The registers give the
// item table, the header's link field, the computed columns and how items
// are chosen.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QPushButton;
class QTableWidget;
class QTimer;
class Tabela;
class TDataSource;
class TForm;
class tNavigatorNew;

class DocumentoAcessorio : public QObject {
public:
  // The grid's columns.
  enum Coluna {
    ColCod = 0, ColCabecalho = 1, ColMer = 2, ColRef = 3, ColDes = 4, ColUni = 5, ColQua = 6, ColVal = 7,
    ColTot = 8, ColPorCom = 9, ColCus = 10, ColTotCus = 11, ColTam = 15, ColCodPad = 16, ColPad = 17, Colunas = 18
  };
  struct Controles {
    Tabela* p;
    TDataSource* dsp;
    tNavigatorNew* nav;
    QTableWidget *sgIte, *sgTot;
    QPushButton *bIns, *bExc, *bAlt;
    QAction* ALTERAR1;
  };
  struct Tabelas {
    QString itens;       // IteAceMer or MerAce: both hold `CodAceMer` and `CodMer`
    QString cabecalho;   // the header's table
    QString ligacao;     // the items' field holding the header's code
  };
  // The register's computed columns of a grid row (the accessory in
  // ColCabecalho, the product in ColMer); the items it chooses on "&Inserir".
  using Preencher = std::function<void(int linha)>;
  using Inserir = std::function<void()>;

  // Lays the grids out and binds the handlers; call before the form's
  // record set-up.
  DocumentoAcessorio(TForm& form, const Controles& c, Tabelas tabelas, Preencher preencher, Inserir inserir);

  int CodPedAtu = -1;   // the header whose items the grid holds

  // The code of the current header; 0 when there is none (or it is new).
  int CodigoCabecalho() const;
  // Reloads the grid when the header changed (or always, forcar).
  void CarregarGrade(bool forcar = false);
  // A confirmation's items: inserted by `inserir` (one transaction), each
  // added to the grid, the grid sorted, the last selected; a failure is
  // told ("Não foi possível inserir.") and answers false.
  bool InserirNaGrade(const std::function<std::vector<int>()>& inserir);
  // "E&xcluir": the selected item, without a question.
  void ExcluirItem();
  // The navigator's deletion of the header, after its items.
  void ExcluirCabecalho();
  // The header being typed is written first.
  void PostarCabecalho();

private:
  void AdicionarItens(const std::vector<int>& itens);
  void Ordenar();
  void Totalizar();

  TForm& form_;
  Controles c_;
  Tabelas tabelas_;
  Preencher preencher_;
  QTimer* tAlt_;
};
