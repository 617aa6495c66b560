#include "business/impostos_item.h"

#include <QStringList>
#include <set>

#include "business/impostos_leituras.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

void LeiturasImpostosFim::operator()(LeiturasImpostos* l) const { delete l; }
LeiturasImpostosPtr NovasLeiturasImpostos() { return LeiturasImpostosPtr(new LeiturasImpostos); }

namespace {
const Decimal CemImpostos(100);

// One tax row to write and what it does to the item's total.
struct LinhaImposto {
  int codImp = 0;
  Decimal basCal, ali, valImp;
  QString porBasCal;
  QVariant codSitTri, porDif;
  Decimal noTotal;
};

class GeracaoImpostos {
public:
  GeracaoImpostos(const ItemImposto& item, LeiturasImpostos& leituras) : it_(item), lt_(leituras) {}

  // False when the kind is unknown.
  bool Preparar();
  bool SemRegrasNaNota();
  void Calcular();
  void Gravar();

  Decimal total;
  bool ok = true;

private:
  bool Nota() const { return tipo_ == QLatin1String("NOTFIS"); }
  const RegraImposto* AcharRegra(const QString& cfo, const ImpostoCadastrado& imp);
  void CalcularImposto(const ImpostoCadastrado& imp);
  void Acessorios(const QString& cfo);
  void Acrescentar(const LinhaImposto& l);
  void LinhaDaRegra(const ImpostoCadastrado& imp, const RegraImposto& r);
  void MarcarCfopNaNota(const QString& cfo, const ImpostoCadastrado* imp, const RegraImposto* r);
  void GravarUma(const LinhaImposto& l);
  QString SqlInsercao(int linhas) const;
  Decimal BaseItem() const { return ArredondarValor((it_.ValorUnitario - it_.DescontoUnitario) * it_.Quantidade); }

  const ItemImposto& it_;
  LeiturasImpostos& lt_;
  QString tipo_, tabela_, campo_, cfop_, escolhido_;
  bool acessorios_ = false;
  Decimal valorIpi_;
  std::set<int> existentes_;
  std::vector<LinhaImposto> linhas_;
};

bool GeracaoImpostos::Preparar() {
  tipo_ = it_.Tipo.trimmed().toUpper();
  if (tipo_ == QLatin1String("NOTFIS")) {
    tabela_ = QStringLiteral("impnf"), campo_ = QStringLiteral("coditenotfis");
  } else if (tipo_ == QLatin1String("PEDSAI")) {
    tabela_ = QStringLiteral("imppedsa"), campo_ = QStringLiteral("coditepedsai");
  } else if (tipo_ == QLatin1String("PEDENT")) {
    tabela_ = QStringLiteral("imppeden"), campo_ = QStringLiteral("coditepedent");
  } else {
    return false;
  }
  cfop_ = it_.Cfop.trimmed();
  if (cfop_.isEmpty() && tipo_ == QLatin1String("PEDSAI")) cfop_ = QStringLiteral("1");
  return true;
}

// An invoice item under a CFOP when there are no rules at all.
bool GeracaoImpostos::SemRegrasNaNota() {
  if (!Nota() || cfop_.size() != 4 || lt_.ExistemRegras()) return false;
  MarcarCfopNaNota(cfop_, nullptr, nullptr);
  return true;
}

void GeracaoImpostos::Calcular() {
  if (cfop_.size() <= 2) cfop_ = lt_.CfopDaCategoria(cfop_, it_.Uf.trimmed(), it_.ClaFis.trimmed(), it_.TipCliFat);
  if (!it_.ItemNovo) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select codimp from ") + tabela_ + QStringLiteral(" where ") +
                                          campo_ + QStringLiteral(" = $1"),
                                      {it_.CodIte.trimmed()});
    for (int i = 0; i < r.Linhas(); ++i) existentes_.insert(InteiroEm(r, i, 0));
  }
  for (const ImpostoCadastrado& imp : lt_.Impostos())
    if (imp.imp != QLatin1String("IPI")) CalcularImposto(imp);
}

const RegraImposto* GeracaoImpostos::AcharRegra(const QString& cfo, const ImpostoCadastrado& imp) {
  const auto& regras = lt_.Regras(it_.ClaFis.trimmed(), it_.Uf.trimmed(), it_.TipCliFat);
  const auto achar = [&](const QString& uf) -> const RegraImposto* {
    for (const RegraImposto& r : regras)
      if (r.cfo == cfo && r.codImp == imp.cod && r.uf == uf) return &r;
    return nullptr;
  };
  const bool icms = imp.imp == QLatin1String("ICMS") || imp.imp == QLatin1String("ICMSSUB");
  const RegraImposto* r = icms ? nullptr : achar(QStringLiteral("99"));
  return r ? r : achar(it_.Uf.trimmed());
}

void GeracaoImpostos::CalcularImposto(const ImpostoCadastrado& imp) {
  const QStringList candidatos = escolhido_.isEmpty() ? cfop_.split(u'/') : QStringList{escolhido_};
  for (const QString& c : candidatos) {
    const QString cfo = c.trimmed();
    const RegraImposto* r = AcharRegra(cfo, imp);
    if (!r) continue;
    if ((imp.imp == QLatin1String("ICMS") || imp.imp == QLatin1String("ICMSSUB")) && !acessorios_) Acessorios(cfo);
    if (existentes_.count(imp.cod)) {
      ok = false;
      UltimaMensagemErro = QStringLiteral("Imposto código ") + QString::number(imp.cod) +
                           QStringLiteral(" em duplicidade para o item. Favor rever configurações");
    } else {
      LinhaDaRegra(imp, *r);
    }
    escolhido_ = cfo;
    if (Nota()) MarcarCfopNaNota(cfo, &imp, r);
    return;
  }
}

void GeracaoImpostos::Acrescentar(const LinhaImposto& l) {
  linhas_.push_back(l);
  existentes_.insert(l.codImp);
}

// IPI, PIS and COFINS, once per item, at its first ICMS or ICMSSUB rule.
void GeracaoImpostos::Acessorios(const QString& cfo) {
  acessorios_ = true;
  const CfopImpostos& c = lt_.Cfop(cfo);
  if (it_.AliquotaIpi > Decimal() && CodigoImpostoIPI && c.desIpi) {
    const Decimal base = BaseItem();
    valorIpi_ = ArredondarValor(base * it_.AliquotaIpi / CemImpostos);
    Acrescentar({CodigoImpostoIPI, base, it_.AliquotaIpi, valorIpi_, QStringLiteral("100"), {}, {}, valorIpi_});
  }
  const Decimal bruto = ArredondarValor(it_.Quantidade * it_.ValorUnitario);
  if (AliquotaPIS != Decimal() && CodigoImpostoPIS && c.desPis)
    Acrescentar({CodigoImpostoPIS, bruto, AliquotaPIS, ArredondarValor(bruto * AliquotaPIS / CemImpostos),
                 QStringLiteral("100"), {}, {}, Decimal()});
  if (AliquotaCOFINS != Decimal() && CodigoImpostoCOFINS && c.desCof)
    Acrescentar({CodigoImpostoCOFINS, bruto, AliquotaCOFINS, ArredondarValor(bruto * AliquotaCOFINS / CemImpostos),
                 QStringLiteral("100"), {}, {}, Decimal()});
}

void GeracaoImpostos::LinhaDaRegra(const ImpostoCadastrado& imp, const RegraImposto& r) {
  const bool sub = imp.imp == QLatin1String("ICMSSUB");
  const bool icms = sub || imp.imp == QLatin1String("ICMS");
  const Decimal efetiva = r.ali * (Decimal(1) - r.porDif / CemImpostos);
  Decimal base = BaseItem();
  if (it_.Divisor != 1 || it_.Multiplicador != 1)
    base = ArredondarValor(base * Decimal::DeDouble(it_.Multiplicador / it_.Divisor));
  Decimal baseSub = base;
  if (icms && lt_.IpiSomaBase(it_.TipCliFat)) base += valorIpi_;
  if (sub) baseSub += valorIpi_;
  const Decimal proprio = ArredondarValor(base * r.porVal / CemImpostos * efetiva / CemImpostos);
  baseSub = ArredondarValor(baseSub * (Decimal(1) + r.porIva / CemImpostos));
  const Decimal valorSub = ArredondarValor(baseSub * r.aliDes / CemImpostos);
  const Decimal valor = r.porIva != Decimal() ? valorSub - proprio : proprio;
  const Decimal noTotal = imp.ope == QLatin1String("C") ? valor : imp.ope == QLatin1String("D") ? -valor : Decimal();
  Acrescentar({imp.cod, sub ? baseSub : base, r.ali, valor, r.porVal.TextoSimples(), r.codTriIcm,
               QVariant::fromValue(r.porDif), noTotal});
}

// An invoice item takes the CFOP (and its tax situation, or the ICMS rule's);
// the invoice keeps the list of its items' CFOPs.
void GeracaoImpostos::MarcarCfopNaNota(const QString& cfo, const ImpostoCadastrado* imp, const RegraImposto* r) {
  if (!it_.Itens) return;
  TDataSet& itens = *it_.Itens;
  itens.Edit();
  itens.FieldByName(QStringLiteral("CFO"))->SetAsString(cfo);
  const CfopImpostos& c = lt_.Cfop(cfo);
  if (!c.codTriIcm.isNull()) itens.FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(c.codTriIcm.toInt());
  if (imp && imp->imp == QLatin1String("ICMS") && !r->codTriIcm.isNull())
    itens.FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(r->codTriIcm.toInt());
  itens.Post();
  if (!imp) return;
  // The item refers to its invoice by the invoice's key, not its number.
  const int nota = itens.FieldByName(QStringLiteral("cNotFis"))->AsInteger();
  const ResultadoPg n = ExecutarMeu(QStringLiteral("select cfop from notfis where c = $1"), {nota});
  if (n.Linhas() == 0) return;
  QString lista = TextoEm(n, 0, 0);
  if (lista.contains(cfo)) return;
  if (lista.size() <= 2) lista.clear();
  if (!lista.isEmpty()) lista += u'/';
  ExecutarMeu(QStringLiteral("update notfis set cfop = $2 where c = $1"), {nota, lista + cfo});
}

QString GeracaoImpostos::SqlInsercao(int linhas) const {
  QString sql = QStringLiteral("insert into ") + tabela_ + QStringLiteral(" (") + campo_ +
                QStringLiteral(", codimp, bascal, porbascal, ali, valimp, codsittri, pordif) values ");
  for (int i = 0; i < linhas; ++i) {
    sql += i ? QStringLiteral(", (") : QStringLiteral("(");
    for (int c = 1; c <= 8; ++c) sql += QStringLiteral("$%1%2").arg(i * 8 + c).arg(c < 8 ? QStringLiteral(", ") : QStringLiteral(")"));
  }
  return sql;
}

QVariantList ValoresLinhaImposto(const QString& codIte, const LinhaImposto& l) {
  return {codIte.trimmed(), l.codImp, QVariant::fromValue(l.basCal), l.porBasCal, QVariant::fromValue(l.ali),
          QVariant::fromValue(l.valImp), l.codSitTri, l.porDif};
}

void GeracaoImpostos::GravarUma(const LinhaImposto& l) {
  try {
    PontoSalvamento ponto;
    ExecutarMeu(SqlInsercao(1), ValoresLinhaImposto(it_.CodIte, l));
    ponto.Confirmar();
    total += l.noTotal;
  } catch (const std::exception& e) {
    ok = false;
    UltimaMensagemErro = TextoDaFalha(e);
  }
}

// All rows in one statement; when it fails, row by row, so that only the
// rows that cannot be written are lost.
void GeracaoImpostos::Gravar() {
  if (linhas_.empty()) return;
  try {
    PontoSalvamento ponto;
    QVariantList valores;
    for (const LinhaImposto& l : linhas_) valores << ValoresLinhaImposto(it_.CodIte, l);
    ExecutarMeu(SqlInsercao(static_cast<int>(linhas_.size())), valores);
    ponto.Confirmar();
    for (const LinhaImposto& l : linhas_) total += l.noTotal;
  } catch (const std::exception&) {
    for (const LinhaImposto& l : linhas_) GravarUma(l);
  }
}
}  // namespace

bool GerarImpostosItem(const ItemImposto& Item, Decimal& Total, LeiturasImpostos* Leituras) {
  Total = Decimal();
  LeiturasImpostosPtr proprias;
  if (!Leituras) {
    proprias = NovasLeiturasImpostos();
    Leituras = proprias.get();
  }
  GeracaoImpostos g(Item, *Leituras);
  if (!g.Preparar()) {
    UltimaMensagemErro = QStringLiteral("Erro ao gerar Impostos do Item.|Mensagem:| Tipo de movimento desconhecido");
    return false;
  }
  try {
    if (g.SemRegrasNaNota()) return true;
    g.Calcular();
    g.Gravar();
  } catch (const std::exception& e) {
    UltimaMensagemErro = QStringLiteral("Erro ao informar impostos: ") + TextoDaFalha(e);
    Total = g.total;
    return false;
  }
  Total = g.total;
  return g.ok;
}

bool GerarImpostosItem(const QString& CFOP, const QString& UF, const QString& CodClaFis, const QString& CodTipCliFat,
                       const QString& CodIte, double DivisorBase, double MultiplicadorBase, const Decimal& Quantidade,
                       const Decimal& ValorUnitario, const Decimal& DescontoUnitario, const Decimal& AliquotaIPI,
                       Decimal& TotalImpostos, const QString& Tipo, TDataSet* Itens) {
  ItemImposto item;
  item.Cfop = CFOP, item.Uf = UF, item.ClaFis = CodClaFis, item.TipCliFat = CodTipCliFat, item.CodIte = CodIte;
  item.Divisor = DivisorBase, item.Multiplicador = MultiplicadorBase, item.Quantidade = Quantidade;
  item.ValorUnitario = ValorUnitario, item.DescontoUnitario = DescontoUnitario, item.AliquotaIpi = AliquotaIPI;
  item.Tipo = Tipo, item.Itens = Itens;
  return GerarImpostosItem(item, TotalImpostos, nullptr);
}
