#pragma once
// tcadTipPag ("Cadastro de Tipos de Pagamento") and tcadTipRec ("Cadastro
// de Tipos de Recebimento"): one register of kinds with their sub-kinds,
// the kinds of payables (`TipPag`/`SubTipPa`) or of receivables
// (`TipRec`/`SubTipRe`) by the variant it is created with.
#include "foundation/geral/componentes_cadastro.h"
#include "foundation/ui/form.h"

class Tabela;
class TDataSource;
class TDBEdit;
class TDBGrid;

// What sets one variant apart.
struct VarianteTipos {
  const char* nome;         // form name, also its permission key
  const char* titulo;
  const char* tabela;       // the kinds
  const char* campo;        // the kind's name
  const char* subtabela;    // the sub-kinds
  const char* subcampo;     // the sub-kind's name
  const char* chave;        // the sub-kind's kind
};
extern const VarianteTipos kTiposPagamento;
extern const VarianteTipos kTiposRecebimento;

class tcadTipPag : public TForm, public ComponentesCadastro {
  Q_OBJECT
public:
  explicit tcadTipPag(QWidget* dono = nullptr, const VarianteTipos& variante = kTiposPagamento);

  Tabela* p;
  TDataSource* dsp;
  Tabela* tSub;
  TDataSource* dsSub;
  TDBEdit* eTip;
  TDBGrid* DBGrid1;
  TDBGrid* gSub;

private:
  void MostrarSubtipos();
  const VarianteTipos& variante_;
};
