#include "sales/documents/motor_consignado.h"

#include <QVariant>
#include <algorithm>
#include <unordered_map>

#include "business/sql_meu.h"
#include "foundation/texto/formato_n.h"

namespace {

const Decimal UmCentavoConsignado = Decimal::DeBruto(100);

bool ValorProximoConsignado(const Decimal& a, const Decimal& b) {
  const Decimal d = a - b;
  return (d < Decimal(0) ? -d : d) < UmCentavoConsignado;
}

// "%3.0f" with halves away from zero.
QString Porcento30Consignado(const Decimal& v) {
  return v.Arredondar(0).TextoSimples().rightJustified(3, QLatin1Char(' '));
}

QString N10Consignado(const Decimal& v) { return FormatoNDecimal(v, 10); }

QString ListaSqlConsignado(const QList<int>& numeros) {
  QStringList s;
  for (int n : numeros) s << QString::number(n);
  return s.join(QLatin1Char(','));
}

bool CampoDecimalConsignado(const ProdutoConsignado& p, const QString& campo, Decimal& valor) {
  const QString c = campo.toLower();
  if (c == QLatin1String("quacon")) valor = p.QuaCon;
  else if (c == QLatin1String("quaven")) valor = p.QuaVen();
  else if (c == QLatin1String("valuni")) valor = p.valuni;
  else if (c == QLatin1String("valtot")) valor = p.ValTot();
  else if (c == QLatin1String("quaret")) valor = p.QuaRet;
  else if (c == QLatin1String("quadev")) valor = p.QuaDev;
  else return false;
  return true;
}

QString CampoTextoConsignado(const ProdutoConsignado& p, const QString& campo) {
  const QString c = campo.toLower();
  if (c == QLatin1String("codmer")) return QString::number(p.codmer);
  if (c == QLatin1String("codbar")) return p.codbar;
  if (c == QLatin1String("mer")) return p.mer;
  if (c == QLatin1String("uni")) return p.Uni;
  if (c == QLatin1String("codtam")) return p.codtam;
  if (c == QLatin1String("codpad")) return p.codpad;
  if (c == QLatin1String("pad")) return p.pad;
  return {};
}

}  // namespace

bool ListaInteirosConsignado(const QString& texto, QList<int>& numeros) {
  numeros.clear();
  for (const QString& parte : texto.split(QLatin1Char(','))) {
    bool ok = false;
    const int n = parte.trimmed().toInt(&ok);
    if (!ok) return false;
    numeros << n;
  }
  return !numeros.isEmpty();
}

// The conditions of both listings.  The texts typed into the company and
// party editors and the product filter reach the SQL only as checked whole
// numbers; anything else lists nothing (nada).
QString MotorConsignado::CondicoesConsulta(bool itens, bool& nada) const {
  nada = false;
  QStringList c;
  QList<int> numeros;
  if (!eCodCat.trimmed().isEmpty()) {
    if (!ListaInteirosConsignado(eCodCat, numeros)) nada = true;
    c << QStringLiteral("vencon.codcat in (%1)").arg(ListaSqlConsignado(numeros));
  }
  c << QStringLiteral("vencon.pen = 1");
  if (!vCodMerCon.isEmpty()) {
    if (!ListaInteirosConsignado(vCodMerCon.mid(1), numeros)) nada = true;
    const QString lista = ListaSqlConsignado(numeros);
    c << (itens ? QStringLiteral("itevenco.codmer in (%1)").arg(lista)
                : QStringLiteral("exists (select 1 from itevenco f where f.codvencon = vencon.cod and f.codmer in (%1))")
                      .arg(lista));
  }
  if (!eCodCli.trimmed().isEmpty()) {
    bool ok = false;
    const int cli = eCodCli.trimmed().toInt(&ok);
    if (!ok) nada = true;
    c << QStringLiteral("vencon.codcli = %1").arg(cli);
  }
  c << QStringLiteral("vencon.clifor = '%1'").arg(MarcaModo());
  return QStringLiteral(" where ") + c.join(QStringLiteral(" and "));
}

void MotorConsignado::ConsultarPedidos() {
  ConsultandoPedidos = true;
  cVenCon.clear();
  Consultado = true;
  bool nada = false;
  const QString onde = CondicoesConsulta(false, nada);
  if (nada) {
    ConsultandoPedidos = false;
    return;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select vencon.cod, vencon.dat, coalesce(vencon.entsai, ''), coalesce(vencon.codven, 0), "
                     "coalesce(vencon.codcat, 0), coalesce((select sum(round(i.qua * i.val, 4)) from itevenco i "
                     "where i.codvencon = vencon.cod), 0) from vencon") +
      onde + QStringLiteral(" order by vencon.cod"));
  QStringList codigos;
  for (int i = 0; i < r.Linhas(); ++i) {
    MovimentoConsignado m;
    m.cod = InteiroEm(r, i, 0);
    m.Dat = r.Nulo(i, 1) ? QDate() : QDate::fromString(r.Texto(i, 1), Qt::ISODate);
    m.EntSai = TextoEm(r, i, 2);
    m.CodVen = InteiroEm(r, i, 3);
    m.CodCat = InteiroEm(r, i, 4);
    m.Val = Saida(m.EntSai) ? DecimalEm(r, i, 5) : -DecimalEm(r, i, 5);
    cVenCon.push_back(m);
    codigos << QString::number(m.cod);
  }
  if (vAceCon && !codigos.isEmpty())
    ExecutarMeu(QStringLiteral("update vencon set acecon = 1 where cod in (%1)").arg(codigos.join(QLatin1Char(','))));
  ConsultandoPedidos = false;
}

void MotorConsignado::ConsultarItens() {
  cIteCon.clear();
  cDetIteCon.clear();
  bool nada = false;
  const QString onde = CondicoesConsulta(true, nada);
  if (nada) {
    Somar();
    return;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select itevenco.codmer, mercador.codbar, mercador.mer, mercador.uni, itevenco.qua, itevenco.val, "
                     "vencon.entsai, mercador.codtam, mercador.codpad, padmer.padmer, itevenco.codvencon, "
                     "itevenco.cod, vencon.dat from vencon "
                     "left join itevenco on vencon.cod = itevenco.codvencon "
                     "left join mercador on mercador.cod = itevenco.codmer "
                     "left join padmer on padmer.cod = mercador.codpad") +
      onde + QStringLiteral(" and itevenco.codvencon is not null order by itevenco.cod"));
  QList<int> desmarcados;
  for (const MovimentoConsignado& m : cVenCon)
    if (!m.Sel) desmarcados << m.cod;
  // Rows per product for the netting: the first of the product within a
  // cent of the line's value takes it.
  std::vector<std::vector<size_t>> porProduto;
  std::unordered_map<int, size_t> indiceProduto;
  cIteCon.reserve(static_cast<size_t>(r.Linhas()));
  for (int i = 0; i < r.Linhas(); ++i) {
    const int codVenCon = InteiroEm(r, i, 10);
    if (desmarcados.contains(codVenCon)) continue;
    const int codMer = InteiroEm(r, i, 0);
    const Decimal qua = DecimalEm(r, i, 4), val = DecimalEm(r, i, 5);
    const QString entSai = TextoEm(r, i, 6);
    auto [it, novoProduto] = indiceProduto.try_emplace(codMer, porProduto.size());
    if (novoProduto) porProduto.emplace_back();
    std::vector<size_t>& linhas = porProduto[it->second];
    size_t idx = cIteCon.size();
    for (size_t j : linhas)
      if (ValorProximoConsignado(cIteCon[j].valuni, val)) { idx = j; break; }
    if (idx == cIteCon.size()) {
      ProdutoConsignado p;
      p.codmer = codMer;
      p.codbar = TextoEm(r, i, 1);
      p.mer = TextoEm(r, i, 2);
      p.Uni = TextoEm(r, i, 3);
      p.valuni = val;
      p.codtam = TextoEm(r, i, 7);
      p.codpad = TextoEm(r, i, 8);
      p.pad = TextoEm(r, i, 9);
      cIteCon.push_back(p);
      linhas.push_back(idx);
    }
    ProdutoConsignado& p = cIteCon[idx];
    const bool saida = Saida(entSai);
    if (saida) {
      p.QuaCon += qua;
      p.QuaRet += qua;
    } else {
      p.QuaCon -= qua;
      p.QuaDev += qua;
    }
    DetalheConsignado d;
    d.CodIteVenCon = InteiroEm(r, i, 11);
    d.CodMer = codMer;
    d.CodVenCon = codVenCon;
    d.EntSai = entSai;
    d.Dat = r.Nulo(i, 12) ? QDate() : QDate::fromString(r.Texto(i, 12), Qt::ISODate);
    d.Qua = saida ? qua : -qua.Arredondar(0);
    cDetIteCon.push_back(d);
  }
  Somar();
  std::stable_sort(cIteCon.begin(), cIteCon.end(),
                   [](const ProdutoConsignado& a, const ProdutoConsignado& b) { return a.codbar < b.codbar; });
}

void MotorConsignado::Somar() {
  Decimal R, D, N, VR, VD, VN;
  for (const ProdutoConsignado& p : cIteCon) {
    R += p.QuaRet;
    D += p.QuaDev;
    VR += p.QuaRet * p.valuni;
    VD += p.QuaDev * p.valuni;
    if (p.QuaVen() <= Decimal(0)) {
      N += p.QuaVen();
      VN += p.ValTot();
    }
  }
  // Pieces returned beyond what left of a product belong to the next
  // settlement.
  D += N;
  VD += VN;
  TotaisConsignado& t = Totais;
  t.R = R;
  t.D = D;
  t.VR = VR;
  t.VD = VD;
  t.N = N;
  t.eQuaRet = N10Consignado(R);
  t.eQuaDev = N10Consignado(D);
  t.eQuaTot = N10Consignado(R - D);
  const Decimal cem(100);
  t.ePorEfi = R != Decimal(0) ? Porcento30Consignado((R - D) / R * cem) : QStringLiteral("0");
  // Nothing of value withdrawn: no efficiency to speak of, like the pieces.
  t.eValEfi = R != Decimal(0) && VR != Decimal(0) ? Porcento30Consignado((VR - VD) / VR * cem) : QStringLiteral("0");
  t.eValRet = N10Consignado(VR);
  t.eValDev = N10Consignado(VD);
  t.eValTot = N10Consignado(VR - VD);
  t.eTotRet = t.eValTot;
  t.lAle = N < Decimal(0) ? QStringLiteral("Além das ") + FormatoNDecimal(D) +
                                QStringLiteral(" peças devolvidas, existem mais ") + FormatoNDecimal(-N) +
                                QStringLiteral(" peças que já foram devolvidas mas fazem parte do próximo acerto")
                          : QString();
}

void MotorConsignado::Consultar() {
  vAceCon = true;
  Totais.eTotRet.clear();
  ConsultarPedidos();
  ConsultarItens();
}

void MotorConsignado::Marcar(int indice, bool sel) {
  if (indice < 0 || indice >= static_cast<int>(cVenCon.size())) return;
  MovimentoConsignado& m = cVenCon[static_cast<size_t>(indice)];
  m.Sel = sel;
  if (sel && vAceCon)
    ExecutarMeu(QStringLiteral("update vencon set acecon = 1 where cod = $1"), {m.cod});
  else if (!sel)
    ExecutarMeu(QStringLiteral("update vencon set acecon = null where cod = $1"), {m.cod});
  if (!ConsultandoPedidos) ConsultarItens();
}

void MotorConsignado::Liberar() {
  if (!vAceCon || cVenCon.empty()) return;
  QStringList codigos;
  for (const MovimentoConsignado& m : cVenCon) codigos << QString::number(m.cod);
  ExecutarMeu(QStringLiteral("update vencon set acecon = null where cod in (%1)").arg(codigos.join(QLatin1Char(','))));
}

void MotorConsignado::TrocarParte() {
  if (Consultado && !cVenCon.empty()) {
    Liberar();
    cVenCon.clear();
    cIteCon.clear();
    cDetIteCon.clear();
    Totais = TotaisConsignado{};
  }
}

std::vector<ProdutoConsignado*> MotorConsignado::LinhasProduto(int codMer) {
  std::vector<ProdutoConsignado*> l;
  for (ProdutoConsignado& p : cIteCon)
    if (p.codmer == codMer) l.push_back(&p);
  return l;
}

std::vector<ProdutoConsignado*> MotorConsignado::LinhasReferencia(const QString& codBar) {
  std::vector<ProdutoConsignado*> l;
  for (ProdutoConsignado& p : cIteCon)
    if (p.codbar == codBar) l.push_back(&p);
  return l;
}

bool MotorConsignado::PegarEstoqueConsignado(const QString& codMer, const QStringList& campos,
                                             const std::vector<QString*>& destino) {
  bool ok = false;
  const int cod = codMer.trimmed().toInt(&ok);
  const std::vector<ProdutoConsignado*> linhas = ok ? LinhasProduto(cod) : std::vector<ProdutoConsignado*>{};
  const ProdutoConsignado vazio;
  Decimal d;
  for (int i = 0; i < campos.size() && i < static_cast<int>(destino.size()); ++i)
    if (CampoDecimalConsignado(vazio, campos[i], d)) *destino[static_cast<size_t>(i)] = QStringLiteral("0");
  for (const ProdutoConsignado* p : linhas) {
    for (int i = 0; i < campos.size() && i < static_cast<int>(destino.size()); ++i) {
      QString& alvo = *destino[static_cast<size_t>(i)];
      if (CampoDecimalConsignado(*p, campos[i], d)) {
        const Decimal atual = Decimal::LerSimples(alvo).value_or(Decimal(0));
        alvo = (atual + d).TextoSimples();
      } else {
        alvo = CampoTextoConsignado(*p, campos[i]);
      }
    }
  }
  return !linhas.empty();
}
