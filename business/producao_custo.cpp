// The cost of an order's items on the product-cost form.
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTableWidget>
#include <stdexcept>

#include "business/custo_produto_formulario.h"
#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/sql_meu.h"
#include "foundation/db/identificador.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"

namespace {
const QString ClasseCustoProduto = QStringLiteral("TmovCusPro");

// Sum of quantity x cost of the order's items, kept to four decimals.
Decimal SomarCustoPedido(const QString& itens, const QString& custo, const QString& quantidade, int codPed,
                         const QString& ligacao, bool porSecao) {
  const QString i = NomeSimples(itens), c = NomeSimples(custo);
  const QString valor = porSecao ? QStringLiteral("case when secmer.tip in (0, 6, 10) then mercador.valcuscal else ") + c +
                                       QStringLiteral(".valcus end")
                                 : c + QStringLiteral(".valcus");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select ") + valor + QStringLiteral(", ") + i + u'.' + NomeSimples(quantidade) +
          QStringLiteral(" from ") + i + QStringLiteral(" left join mercador on mercador.cod = ") + i +
          QStringLiteral(".codmer left join secmer on secmer.cod = mercador.codsecmer where ") + i + u'.' +
          NomeSimples(ligacao) + QStringLiteral(" = $1"),
      {codPed});
  Decimal total;
  for (int l = 0; l < r.Linhas(); ++l) total += DecimalEm(r, l, 1) * DecimalEm(r, l, 0);
  return total;
}

QString ValorVendaCusto(const Decimal& valor) {
  return QString::asprintf("%10.3f", valor.ParaDouble()).replace(u'.', SeparadorDecimalAtual());
}

void PreencherCustoProduto(TForm& form, const Decimal& custo, int codPed, const Decimal& valorPedido) {
  auto* interface = dynamic_cast<FormularioCustoProduto*>(&form);
  auto* eValCus = Componente<QLineEdit>(&form, QStringLiteral("eValCus"));
  auto* sg = Componente<QTableWidget>(&form, QStringLiteral("sg"));
  if (!interface || !eValCus || !sg)
    throw std::logic_error("TmovCusPro: o formulário não oferece eValCus, sg e o cálculo");
  eValCus->setText(FormatoN(static_cast<long double>(custo.ParaDouble()), 13));
  interface->Calcular();
  if (sg->rowCount() > 0) DefinirCelula(sg, sg->rowCount() - 1, 4, ValorVendaCusto(valorPedido));
  interface->CalculaPorcentagemLucro();
  interface->DefinirCodPed(codPed);
}
}  // namespace

void MostrarCustoPedido(const QString& TabelaItens, const QString& TabelaCusto, const QString& CampoQuantidade,
                        int CodPed, const Decimal& ValorPedido, const QString& CampoLigacao, bool CustoPorSecao) {
  if (!FormularioRegistrado(ClasseCustoProduto)) return;
  if (!VerificarAcesso(QStringLiteral("MovCusPro"))) return;
  ExibirMensagem(QStringLiteral("Aviso importante"),
                 QStringLiteral("Esse recurso é apenas uma ferramenta auxiliar na tomada de decisão, TODOS os dados "
                                "apresentados DEVEM ser conferidos antes de quaisquer usos"),
                 4, 1);
  const Decimal custo = SomarCustoPedido(TabelaItens, TabelaCusto, CampoQuantidade, CodPed, CampoLigacao, CustoPorSecao);
  QPointer<TForm> form = CriarFormulario(ClasseCustoProduto);
  if (!form) return;
  const auto liberar = qScopeGuard([&form] { delete form.data(); });
  PreencherCustoProduto(*form, custo, CodPed, ValorPedido);
  form->ShowModal();
}
