#include "finance/treasury/registro.h"

#include "finance/treasury/caixa/movcai.h"
#include "finance/treasury/cadastros_caixa/ccai.h"
#include "finance/treasury/cadastros_caixa/ctipcai.h"
#include "finance/treasury/categorias/ccat.h"
#include "finance/treasury/centros/ccencus.h"
#include "finance/treasury/demonstrativo/rdemban.h"
#include "finance/treasury/fluxo/rflucai.h"
#include "finance/treasury/livro/rlivcai.h"
#include "finance/treasury/plano/cplacon.h"
#include "finance/treasury/planocontas/rdemresexe.h"
#include "finance/treasury/planocontas/rplacon.h"
#include "finance/treasury/cadban.h"
#include "finance/treasury/cadcc.h"
#include "finance/treasury/cadtipcc.h"
#include "finance/treasury/cadtippag.h"
#include "finance/treasury/movban.h"
#include "finance/treasury/movplacon.h"
#include "finance/treasury/relcc.h"
#include "finance/treasury/reports/registro_relatorios.h"
#include "foundation/geral/chaves_registro.h"
#include "foundation/ui/registro.h"

void RegistrarFormulariosTesouraria() {
  // The accounts, companies and cost centres bring their rights with them
  // wherever they are stored (these registers, a look-up's "Inserir", the
  // generic register), so a new one is used at once.
  InstalarChavesDeRegistro();
  RegistrarFormulario<tcadBan>();
  RegistrarFormulario<tcadTipCC>();
  RegistrarFormulario<tcadCC>();
  RegistrarFormulario<tMovCai>();
  RegistrarFormulario<tMovCaiTef>();
  // The kinds of payables and of receivables: one form, two variants.
  RegistrarFormulario(QStringLiteral("tcadTipPag"), [](QWidget* dono) -> TForm* { return new tcadTipPag(dono, kTiposPagamento); });
  RegistrarFormulario(QStringLiteral("tcadTipRec"), [](QWidget* dono) -> TForm* { return new tcadTipPag(dono, kTiposRecebimento); });
  // Bank entries and reconciliation, the chart-of-accounts allocation of a
  // movement and the account statement.
  RegistrarFormulario<TmovBan>(QStringLiteral("TmovBan"));
  RegistrarFormulario<TMovPlaCon>(QStringLiteral("TMovPlaCon"));
  RegistrarFormulario<TRelCc>(QStringLiteral("TRelCc"));
  // The chart of accounts, cost centres, companies, cash types and desks.
  RegistrarFormulario<tcadTipCai>(QStringLiteral("tcadTipCai"));
  RegistrarFormulario<tcadCai>(QStringLiteral("tcadCai"));
  RegistrarFormulario<tcadCat>(QStringLiteral("tcadCat"));
  RegistrarFormulario<tcadCenCus>(QStringLiteral("tcadCenCus"));
  RegistrarFormulario<tcadPlaCon>(QStringLiteral("tcadPlaCon"));
  // The cash book, the cash flow and the bank statement summary.
  RegistrarFormulario<tRelLivCai>(QStringLiteral("tRelLivCai"));
  RegistrarFormulario<TRelFluCai>(QStringLiteral("TRelFluCai"));
  RegistrarFormulario<TRelDemBan>(QStringLiteral("TRelDemBan"));
  // The chart-of-accounts report and the income statement.
  RegistrarFormulario<TRelPlaCon>(QStringLiteral("TRelPlaCon"));
  RegistrarFormulario<TrelDemResExe>(QStringLiteral("TrelDemResExe"));
  RegistrarRelatoriosTesouraria();
}
