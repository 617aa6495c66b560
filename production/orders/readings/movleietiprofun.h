#pragma once
// The reading-document stations over `LeiEtiPro`/`IteLeiEtiPro`: "por
// Funcionário" (each stage label read adds one item to the employee's
// document of the day) and "Eficiência do Operador" (each reading copies the
// items of the document's order's first transfer).  One form; a policy per
// station says what the header names, what a reading does and which columns
// show.  The document rules are leitura_funcionario.h's.
#include <QString>

#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class Tabela;
class TDataSource;
class TDBEdit;
class tEditFind;

// What differs between the two stations.
struct PoliticaLeituraEtiqueta {
  const char* chave;            // the form's name and permission key
  const char* campoCabecalho;   // "CodVen" or "CodPedPro"
  const char* rotuloCabecalho;  // its caption
  const char* tituloItens;      // the items panel's caption
  bool colunaOrdem;             // the item grid's "OP" column
  bool leitorNoPainel;          // the reader sits on the panel pInsEtiFun
};

class TmovLeiEtiProFun : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit TmovLeiEtiProFun(QWidget* dono = nullptr);

  Tabela* p;
  TDataSource* dsp;
  TDBEdit *eCod, *eDat, *eCodVen, *eObs, *eQuaTot;
  QLineEdit *eVen, *eLei;
  QLabel* lCodVen;
  QGroupBox* pIte;
  QTableWidget* gIte;
  QPushButton *SpeedButton1, *SpeedButton3;
  QAction *LeituradeetiquetadeproduoCtrlP1, *N4;
  // The manual insert panel of the per-employee station.
  QWidget* pInsIteLeiEtiProFun;
  QLineEdit *eInsNumPro, *eInsTam, *eInsQua;
  tEditFind *eInsMer, *eInsDetOpe, *eInsPad;   // looked up on Mercador (CodBar), DetOpe and PadMer
  QPushButton *bInsIns, *bInsTer;
  // The reading panel of the efficiency station.
  QWidget* pInsEtiFun;
  QPushButton *bEtiIns, *bEtiTer;

  // The current document's code; 0 when none.
  int CodigoAtual() const;
  void eLeiExit();
  void SpeedButton1Click();
  void SpeedButton3Click();
  // Tag 1 ("Configurar Impressão") previews first.
  void Imprimir(bool visualizar);

protected:
  TmovLeiEtiProFun(const PoliticaLeituraEtiqueta& politica, QWidget* dono);

private:
  const PoliticaLeituraEtiqueta& politica_;
  bool lendo_ = false;

  void Montar();
  void PrepararColunas();
  void MostrarItens();
  void MostrarNome();
  void Recarregar();
  bool PostarDocumento();
  void InserirManual();
  void LimparPainelManual();
  void ImprimeSof(class tRelSof1& motor, bool visualizar);
};

// "Leitura de Etiqueta (Eficiência do Operador)".
class TmovLeiEtiEfiOpe : public TmovLeiEtiProFun {
  Q_OBJECT
public:
  explicit TmovLeiEtiEfiOpe(QWidget* dono = nullptr);
};
