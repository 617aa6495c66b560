#include "business/limites.h"

#include <QStringList>
#include <algorithm>
#include <memory>

#include "business/configuracao.h"
#include "business/devedores.h"
#include "business/liberacao.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {
const Decimal SemLimite = Decimal(-1);

// A right of the caller's area, asked silently.
bool DireitoLimite(const QString& opcao, const QString& cadastro) { return VerificarPermissao(opcao, cadastro); }

Decimal CampoDecimalLimite(const TDataSet* ds, const QString& campo) {
  const TField* f = ds ? ds->FindField(campo) : nullptr;
  return f && !f->IsNull() ? f->AsCurrency() : Decimal();
}

QString CampoTextoLimite(const TDataSet* ds, const QString& campo) {
  const TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? f->AsString().trimmed() : QString();
}

// A percentage as a plain number ("8", "2,5").
QString PercentualLimite(const Decimal& v) {
  QString t = v.TextoSimples();
  return t.replace(u'.', SeparadorDecimal);
}

QString FormatoLimite(const Decimal& v, int largura = 0) { return FormatoN(static_cast<long double>(v.ParaDouble()), largura); }

Decimal OpcaoPercentual(const QString& chave, const QString& padrao) {
  long double v = 0;
  if (!LerNumeroLongo(LerTabelaConfig(chave, padrao).trimmed(), v)) return Decimal();
  return Decimal::DeDouble(static_cast<double>(v));
}

Decimal SaldoAberto(int codCli) {
  const ResultadoPg parcelas = ExecutarMeu(
      QStringLiteral("select coalesce(sum(parrec.vlrpag), 0) from parrec join receber on receber.cod = parrec.codrec "
                     "where receber.codcli = $1 and coalesce(parrec.pag, 0) <> 1"),
      {codCli});
  const ResultadoPg pedidos = ExecutarMeu(
      QStringLiteral("select coalesce(sum(valliq), 0) from pedsai where codcli = $1 and coalesce(conrec, 0) = 0"),
      {codCli});
  return DecimalEm(parcelas, 0, 0) + DecimalEm(pedidos, 0, 0);
}

// The sentence that explains the first limit an item broke.
QString ExplicarDesconto(const Decimal& d, const Decimal& s, const Decimal& x, const Decimal& l,
                         const QString& referencia) {
  if (x != Decimal() && d + s > x) {
    QString t = QStringLiteral("A referência ") + referencia + QStringLiteral(" tem um desconto máximo de ") +
                FormatoLimite(x) + QStringLiteral("%");
    if (x < d)
      return t + QStringLiteral(" o desconto de ") + PercentualLimite(d) +
             QStringLiteral("% dado ao lancar o item ultrapassa esse limite.");
    if (x < s)
      return t + QStringLiteral(" o desconto de ") + PercentualLimite(s) +
             QStringLiteral("% dado na venda ultrapassa esse limite.");
    return t + QStringLiteral(" o desconto dado no item mais o desconto da venda ultrapassa esse limite.");
  }
  QString t = QStringLiteral("Você tem permissão de conceder desconto de até ") + FormatoLimite(l) + QStringLiteral("%");
  if (d > l)
    return t + QStringLiteral(" o desconto de ") + PercentualLimite(d) +
           QStringLiteral("% dado ao lancar o item ultrapassa esse limite.");
  if (s > l) return t + QStringLiteral(" o desconto da venda foi de ") + PercentualLimite(s) + QStringLiteral("%.");
  return t + QStringLiteral(" o desconto de ") + PercentualLimite(d) + QStringLiteral("% dado na ref ") + referencia +
         QStringLiteral(" mais o desconto da venda ultrapassa esse limite.");
}

bool LiberarDesconto(const QString& cadastro, const QString& cliente, const QString& vendedor, const QString& bruto,
                     const Decimal& s) {
  const QStringList linhas{QStringLiteral("Cliente..: ") + cliente, QStringLiteral("Vendedor.: ") + vendedor, QStringLiteral("Vlr Bruto: ") + bruto,
                           QStringLiteral("% Desc...: ") + FormatoLimite(s, 10)};
  return LiberarOperacao(cadastro, QStringLiteral("DesForFai"), QStringLiteral("Desconto excessivo"), linhas, nullptr,
                         s.ParaDouble());
}

// The gross value of the sale, or of the several sales of the data set.
Decimal BaseDesconto(TDataSet* venda) {
  if (venda->FindField(QStringLiteral("ValBru")))
    return CampoDecimalLimite(venda, QStringLiteral("ValBru")) - CampoDecimalLimite(venda, QStringLiteral("ValDesTro"));
  Decimal soma;
  const int atual = venda->RecNo();
  for (venda->First(); !venda->Eof(); venda->Next()) soma += CampoDecimalLimite(venda, QStringLiteral("ValLiq"));
  if (atual > 0) venda->SetRecNo(atual);
  return soma;
}
}  // namespace

void CalcularLimiteCredito(const QString& cadastro, TDataSet* cliente, Decimal& limite, Decimal& saldo) {
  const TField* f = cliente ? cliente->FindField(QStringLiteral("LimCre")) : nullptr;
  limite = f && !f->IsNull() && !f->AsString().trimmed().isEmpty() ? f->AsCurrency() : SemLimite;
  saldo = SemLimite;
  if (limite == SemLimite || !DireitoLimite(QStringLiteral("AviLimCre"), cadastro)) return;
  saldo = SaldoAberto(cliente->FieldByName(QStringLiteral("cod"))->AsInteger());
}

bool VerificarLimiteCredito(const QString& cadastro, Decimal& limite, const QString& mensagem, Decimal novoSaldo) {
  if (limite <= SemLimite || novoSaldo <= SemLimite || novoSaldo <= limite) return false;
  // The credit-limit right is always asked of the sales-order area.
  if (!DireitoLimite(QStringLiteral("AviLimCre"), QStringLiteral("CadPedSai"))) return false;
  if (!LiberarOperacao(cadastro, QStringLiteral("VenAciLimCre"), QStringLiteral("Limite de Crédito"),
                       mensagem.split(u'\n')))
    return true;
  limite = SemLimite;
  return false;
}

bool AvisarClienteDevedor(const QString& cadastro, int codCli) {
  if (!DireitoLimite(QStringLiteral("AviCliDev"), cadastro)) return false;
  if (!ListaClienteDevedor()) AbrirListaClienteDevedor();
  Consulta* lista = ListaClienteDevedor();
  if (!lista || !lista->Locate(QStringLiteral("codcli"), codCli)) return false;
  auto vencidas = std::make_unique<Consulta>();
  vencidas->SetConnection(Conexao);
  vencidas->SQL << QStringLiteral("select parrec.datven, parrec.vlrpag from receber, parrec")
                << QStringLiteral("where receber.cod = parrec.codrec and coalesce(parrec.pag, 0) <> 1")
                << QStringLiteral("and parrec.datven < :limite and receber.codcli = :cliente")
                << QStringLiteral("order by parrec.datven");
  vencidas->SetParam(QStringLiteral("limite"), Relogio::Hoje().addDays(-static_cast<int>(DiasCarenciaBloqueio)));
  vencidas->SetParam(QStringLiteral("cliente"), codCli);
  vencidas->Open();
  if (vencidas->IsEmpty()) return false;
  TField* vencimento = vencidas->FieldByName(QStringLiteral("datven"));
  TField* valor = vencidas->FieldByName(QStringLiteral("vlrpag"));
  vencimento->DisplayLabel = QStringLiteral("Vencimento");
  valor->DisplayLabel = QStringLiteral("Valor");
  valor->DisplayFormat = QStringLiteral("0.00");
  const ResultadoPg nome = ExecutarMeu(QStringLiteral("select fan from cliente where cod = $1"), {codCli});
  QStringList linhas{QStringLiteral("Cliente: ") + QString::number(codCli) + QStringLiteral(" - ") +
                     (nome.Linhas() ? TextoEm(nome, 0, 0) : QString())};
  for (vencidas->First(); !vencidas->Eof(); vencidas->Next())
    linhas << vencimento->AsString() + QStringLiteral(" - ") + FormatoLimite(valor->AsCurrency(), 9);
  vencidas->First();
  return !LiberarOperacao(cadastro, QStringLiteral("ParCliDev"), QStringLiteral("Cliente Devedor"), linhas,
                          vencidas.get());
}

bool VerificarLimiteDesconto(const QString& cadastro, TDataSet* venda, TDataSet* itens, Decimal desconto) {
  const Decimal bruto = BaseDesconto(venda);
  const Decimal s = bruto == Decimal() ? Decimal() : desconto * Decimal(100) / bruto;
  Decimal l = OpcaoPercentual(QStringLiteral("LimDesPedSai.") + Pg.gCodUsuario, QStringLiteral("0"));
  if (l <= Decimal()) l = OpcaoPercentual(QStringLiteral("LimDesPedSai"), QStringLiteral("100"));
  if (itens->Active()) itens->Refresh(); else itens->Open();
  Decimal m;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const Decimal d = CampoDecimalLimite(itens, QStringLiteral("PorDes"));
    const Decimal x = CampoDecimalLimite(itens, QStringLiteral("PorDesMax"));
    m = std::max(m, d);
    if ((x == Decimal() && d + s <= l) || (d + s <= x && d + s <= l)) continue;
    if (DireitoLimite(QStringLiteral("DesForFai"), cadastro)) continue;
    ExibirMensagem(QStringLiteral("Desconto acima do permitido"),
                   ExplicarDesconto(d, s, x, l, CampoTextoLimite(itens, QStringLiteral("codbar"))), 1, 1);
    return !LiberarDesconto(cadastro, CampoTextoLimite(venda, QStringLiteral("fan")), Pg.gUsuario,
                            FormatoLimite(bruto, 10), s);
  }
  if (l >= s + m || DireitoLimite(QStringLiteral("DesForFai"), cadastro)) return false;
  return !LiberarDesconto(cadastro, CampoTextoLimite(venda, QStringLiteral("fan")),
                          CampoTextoLimite(venda, QStringLiteral("ven")),
                          FormatoLimite(CampoDecimalLimite(venda, QStringLiteral("valbru")), 10), s);
}
