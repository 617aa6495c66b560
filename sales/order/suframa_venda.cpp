#include "sales/order/suframa_venda.h"

#include <utility>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/transacao.h"
#include "sales/order/totais_venda.h"
#include "business/bloqueio_parcelas.h"
#include "sales/order/venda_guarda.h"

std::vector<LinhaSuframa> LinhasSuframaVenda(int codVenda, bool& gravadas) {
  std::vector<LinhaSuframa> linhas;
  const ResultadoPg s = ExecutarMeu(
      QStringLiteral("select codimp, desimp, alides, valdes from impsuf where codpedsai = $1 order by cod"), {codVenda});
  gravadas = s.Linhas() > 0;
  if (gravadas) {
    for (int i = 0; i < s.Linhas(); ++i)
      linhas.push_back({InteiroEm(s, i, 0), TextoEm(s, i, 1).trimmed(), DecimalEm(s, i, 2), DecimalEm(s, i, 3)});
    return linhas;
  }
  const ResultadoPg imp = ExecutarMeu(QStringLiteral("select cod, imp from imposto order by cod"));
  for (int i = 0; i < imp.Linhas(); ++i) linhas.push_back({InteiroEm(imp, i, 0), TextoEm(imp, i, 1).trimmed(), {}, {}});
  return linhas;
}

namespace {
void InserirLinhaSuframa(int codVenda, const LinhaSuframa& l) {
  const ResultadoPg imp = ExecutarMeu(QStringLiteral("select cod from imposto where trim(imp) = $1 order by cod limit 1"),
                                      {l.Imp.trimmed()});
  ExecutarMeu(QStringLiteral("insert into impsuf (codpedsai, codimp, desimp, alides, valdes) values ($1, $2, $3, $4, $5)"),
              {codVenda, imp.Linhas() > 0 ? QVariant(InteiroEm(imp, 0, 0)) : QVariant(), l.Imp,
               QVariant::fromValue(l.Ali.value_or(Decimal())), QVariant::fromValue(l.Valor.value_or(Decimal()))});
}

// The grid's rows and the sale's discount, inside the caller's transaction.
void GravarLinhasSuframa(int codVenda, const std::vector<LinhaSuframa>& linhas, bool gravadas) {
  Decimal soma;
  for (const LinhaSuframa& l : linhas) {
    if (!gravadas && !l.Ali) continue;
    const Decimal valor = l.Valor.value_or(Decimal());
    const ResultadoPg r =
        gravadas ? ExecutarMeu(QStringLiteral("update impsuf set alides = $3, valdes = $4 where codpedsai = $1 and "
                                              "codimp = $2 returning cod"),
                               {codVenda, l.CodImp, QVariant::fromValue(l.Ali.value_or(Decimal())),
                                QVariant::fromValue(valor)})
                 : ResultadoPg();
    if (r.Linhas() == 0) InserirLinhaSuframa(codVenda, l);
    soma += valor;
  }
  ExecutarMeu(QStringLiteral("update pedsai set valdes = $2 where cod = $1"), {codVenda, QVariant::fromValue(soma)});
  // The net value and the commission follow the new discount, as when the
  // discount is typed in the header.
  RecalcularTotaisVenda(codVenda);
}
}  // namespace

bool GravarSuframaVenda(int codVenda, const std::vector<LinhaSuframa>& linhas, bool gravadas) {
  try {
    TransacaoGuarda t;
    // Read unposted before the panel opened; posted at another workstation
    // meanwhile, the sale keeps its discount.
    BloquearVendaNaoBaixada(codVenda, QStringLiteral("Não pode Alterar"));
    GravarLinhasSuframa(codVenda, linhas, gravadas);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  }
}

void PrepararGradeSuframa(TabelaMemoria& t) {
  if (t.FindField(QStringLiteral("CodImp"))) return;
  t.AdicionarCampo(QStringLiteral("CodImp"), TFieldType::ftInteger)->DisplayLabel = QStringLiteral("Cod");
  t.AdicionarCampo(QStringLiteral("Imp"), TFieldType::ftString, 10)->DisplayLabel = QStringLiteral("Imposto");
  for (const auto& [nome, titulo] : {std::pair{"AliImp", "Ali"}, std::pair{"ValImp", "Valor"}}) {
    TField* f = t.AdicionarCampo(QLatin1String(nome), TFieldType::ftNumeric);
    f->DisplayLabel = QString::fromLatin1(titulo);
    f->DisplayFormat = QStringLiteral("0.00");
  }
}

bool PreencherGradeSuframa(TabelaMemoria& t, int codVenda) {
  PrepararGradeSuframa(t);
  if (!t.Active()) t.Open();
  t.Esvaziar();
  bool gravadas = false;
  for (const LinhaSuframa& l : LinhasSuframaVenda(codVenda, gravadas)) {
    t.Append();
    t.FieldByName(QStringLiteral("CodImp"))->SetAsInteger(l.CodImp);
    t.FieldByName(QStringLiteral("Imp"))->SetAsString(l.Imp);
    if (l.Ali) t.FieldByName(QStringLiteral("AliImp"))->SetAsCurrency(*l.Ali);
    if (l.Valor) t.FieldByName(QStringLiteral("ValImp"))->SetAsCurrency(*l.Valor);
    t.Post();
  }
  t.First();
  return gravadas;
}

std::vector<LinhaSuframa> LerGradeSuframa(TabelaMemoria& t) {
  t.CheckBrowseMode();
  std::vector<LinhaSuframa> linhas;
  for (t.First(); !t.Eof(); t.Next()) {
    LinhaSuframa l{t.FieldByName(QStringLiteral("CodImp"))->AsInteger(),
                   t.FieldByName(QStringLiteral("Imp"))->AsString().trimmed(), {}, {}};
    const TField* ali = t.FieldByName(QStringLiteral("AliImp"));
    const TField* valor = t.FieldByName(QStringLiteral("ValImp"));
    if (!ali->IsNull()) l.Ali = ali->AsCurrency();
    if (!valor->IsNull()) l.Valor = valor->AsCurrency();
    linhas.push_back(l);
  }
  return linhas;
}
