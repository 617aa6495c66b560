#pragma once
// tGetConImp: the editor of a document's print template ("\ini\ImpDup.ini",
// "\ini\ImpNF.ini", "\ini\ImpPedSa.ini"), the column-and-line positions a
// matrix printer prints the document's items at.
//
// Template: [geral] tabela (the document's main table); [CamposDisponiveis]
// (items offered); [ColLin], one key per entry in print order: the order
// number in three digits followed by the item ("003@2DATA"), valued
// "Coluna|Linha|Formato|Estilo".  The editor lists the entries in the grid
// sgCamSel (order number dropped) and the items it offers in lbCamDis: those
// of [CamposDisponiveis], then the main table's fields and, depth first,
// those of its related tables from \ini\tabelas.ini, each table once.
// "Salvar" rewrites [ColLin] numbered 001, 002, ... from the grid.
#include <QString>
#include <memory>

#include "foundation/ui/form.h"

class QLineEdit;
class QListWidget;
class QTableWidget;
class TIni;

class tGetConImp : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString ArqCon READ ArqConAtual WRITE SetArqCon)
public:
  explicit tGetConImp(QWidget* dono = nullptr);
  ~tGetConImp() override;

  // The template, as ResolverCaminho takes it ("\ini\ImpDup.ini"); set
  // before showing.
  QString ArqConAtual() const { return arqCon_; }
  void SetArqCon(const QString& arquivo);

  QListWidget* lbCamDis = nullptr;
  QLineEdit* eCam = nullptr;
  QTableWidget* sgCamSel = nullptr;

  void AdicionarCampo(const QString& item);
  void Excluir();
  void Ordenar();
  void Salvar();

protected:
  void showEvent(QShowEvent* e) override;

private:
  void Carregar();
  void CarregarEntradas();
  void CarregarDisponiveis();
  void AdicionarCamposTabela(const QString& tabela, QStringList& visitadas);
  QString Celula(int linha, int coluna) const;
  void DefinirCelula(int linha, int coluna, const QString& texto);
  void Tecla(int& tecla);

  QString arqCon_;
  std::unique_ptr<TIni> ini_, iniTab_;
  bool carregado_ = false;
};
