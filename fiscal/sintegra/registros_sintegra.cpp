#include "fiscal/sintegra/registros_sintegra.h"

#include <QSet>

#include "fiscal/sintegra/formato_sintegra.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"

namespace sintegra {

namespace {
const Decimal kZero;

// A stored text in its field's width (the layout counts on it).
QString Fixo(const QString& texto, int largura) { return texto.leftJustified(largura, QLatin1Char(' '), true); }
QString Brancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Zeros(int n) { return QString(n, QLatin1Char('0')); }
QString Cancelada(const Nota& n) { return n.cancelada ? QStringLiteral("S") : QStringLiteral("N"); }
QString Aliquota(Decimal ali) { return V2(ali, 4); }
QString CfoInteiro(const QString& cfo) { return N(QString::number(cfo.trimmed().toInt()), 4); }

const ImpostoItem* Primeiro(const Item& i, int codImp) {
  for (const ImpostoItem& r : i.impostos)
    if (r.codImp == codImp) return &r;
  return nullptr;
}

// Party, registration, date and state: the head of registers 50, 51 and 53.
QString Participante(const Nota& n) {
  return N(n.cgc, 14) + InscricaoOuIsento(n.insEst, 14) + D(n.datEmi) + Fixo(n.uf, 2);
}

struct Linha50 {
  QString cfo;
  Decimal ali, valor, base, icms, isento, outras;
};
}  // namespace

Decimal Item::Valor() const { return ArredondarValor(valVen * qua); }

bool Nota::Transporte() const {
  bool ok = false;
  const int m = mod.trimmed().toInt(&ok);
  static const QSet<int> modelos{7, 8, 9, 10, 11, 27, 57};
  return ok && modelos.contains(m);
}

QString Registro10(const Empresa& e, const Periodo& p) {
  static const char* const finalidades[] = {"1", "2", "3", "5"};
  return QStringLiteral("10") + N(e.cnpj, 14) + InscricaoOuIsento(e.ie, 14) + T(e.razao, 35) + T(e.cidade, 30) +
         T(e.uf.left(2), 2) + N(e.fax, 10) + D(p.inicio) + D(p.fim) + QStringLiteral("33") +
         QLatin1String(finalidades[qBound(0, p.finalidade, 3)]);
}

QString Registro11(const Empresa& e) {
  return QStringLiteral("11") + T(e.logradouro, 34) + N(e.numero, 5) + T(e.complemento, 22) + T(e.bairro, 15) +
         N(e.cep, 8) + T(e.contato, 28) + N(e.fone, 12);
}

Decimal Registros50(const Nota& n, const CodigosImposto& c, QStringList& linhas) {
  const QString cabeca = QStringLiteral("50") + Participante(n) + Fixo(n.mod, 2) + Serie(n.ser) + N(QString::number(n.cod), 6);
  if (n.cancelada) {
    // A cancelled note is declared once, its amounts zeroed.
    linhas << cabeca + Zeros(74) + QStringLiteral("S");
    return kZero;
  }
  std::vector<Linha50> grupos;
  Decimal icmsNota;
  bool primeiro = true;
  for (const Item& i : n.itens) {
    Decimal valor = i.Valor();
    if (primeiro) valor += n.valFre + n.valSeg + n.valOut - n.valDes;
    primeiro = false;
    Linha50 parte{i.cfo, kZero, valor, kZero, kZero, kZero, kZero};
    if (const ImpostoItem* icms = Primeiro(i, c.icms)) {
      if (icms->codSitTri == 40) parte.isento = valor;
      else if (icms->codSitTri == 41) parte.outras = valor;
      else parte.base = icms->basCal, parte.icms = icms->valImp, parte.ali = icms->ali;
    }
    icmsNota += parte.icms;
    auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Linha50& l) { return l.cfo == parte.cfo && l.ali == parte.ali; });
    if (g == grupos.end()) {
      grupos.push_back(parte);
      continue;
    }
    g->valor += parte.valor, g->base += parte.base, g->icms += parte.icms;
    g->isento += parte.isento, g->outras += parte.outras;
  }
  for (const Linha50& g : grupos)
    linhas << cabeca + T(g.cfo, 4) + Fixo(n.proTer, 1) + V2(g.valor, 13) + V2(g.base, 13) + V2(g.icms, 13) +
                  V2(g.isento, 13) + V2(g.outras, 13) + Aliquota(g.ali) + QStringLiteral("N");
  return icmsNota;
}

Decimal Registros51(const Nota& n, const CodigosImposto& c, QStringList& linhas) {
  struct Linha51 {
    QString cfo;
    Decimal valor, ipi, isento, outras;
  };
  std::vector<Linha51> grupos;
  Decimal ipiNota;
  for (const Item& i : n.itens) {
    Linha51 parte{i.cfo, i.Valor(), kZero, kZero, kZero};
    for (const ImpostoItem& r : i.impostos) {
      if (r.codSitTri == 40) { parte.isento = parte.valor; break; }
      if (r.codSitTri == 41) { parte.outras = parte.valor; break; }
      if (r.codImp == c.ipi) { parte.ipi = r.valImp; break; }
    }
    if (parte.ipi == kZero && parte.isento == kZero && parte.outras == kZero) continue;
    ipiNota += parte.ipi;
    auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Linha51& l) { return l.cfo == parte.cfo; });
    if (g == grupos.end()) {
      grupos.push_back(parte);
      continue;
    }
    g->valor += parte.valor, g->ipi += parte.ipi, g->isento += parte.isento, g->outras += parte.outras;
  }
  for (const Linha51& g : grupos)
    linhas << QStringLiteral("51") + Participante(n) + Serie(n.ser) + N(QString::number(n.cod), 6) + CfoInteiro(g.cfo) +
                  V2(g.valor, 13) + V2(g.ipi, 13) + V2(g.isento, 13) + V2(g.outras, 13) + Brancos(20) + Cancelada(n);
  return ipiNota;
}

Decimal Registro53(const Nota& n, const CodigosImposto& c, QStringList& linhas) {
  Decimal base, retido;
  for (const Item& i : n.itens) {
    if (const ImpostoItem* st = Primeiro(i, c.icmsSub)) base += ArredondarValor(st->basCal);
    for (const ImpostoItem& r : i.impostos)
      if (r.codImp == c.icmsSub) retido += r.valImp;
  }
  const Decimal despesas = n.valCom + n.valFre + n.valOut + n.valSeg;
  if (base + retido + despesas == kZero) return retido;
  const QString cfo = n.itens.empty() ? QString() : n.itens.back().cfo;
  linhas << QStringLiteral("53") + Participante(n) + Fixo(n.mod, 2) + Serie(n.ser) + N(QString::number(n.cod), 6) +
                CfoInteiro(cfo) + Fixo(n.proTer, 1) + V2(base, 13) + V2(retido, 13) + V2(despesas, 13) + Cancelada(n) +
                Brancos(30);
  return retido;
}

void Registros54(const Nota& n, const CodigosImposto& c, QStringList& linhas, QList<int>& produtos) {
  const QString cfop = n.cfop.trimmed();
  if (!cfop.isEmpty() && QStringLiteral("1352 2352 3352 1353 2353 3353").contains(cfop)) return;
  const QString cabeca = QStringLiteral("54") + N(n.cgc, 14) + Fixo(n.mod, 2) + Serie(n.ser) + N(QString::number(n.cod), 6);
  Decimal outrosImpostos;
  int numero = 0;
  for (const Item& i : n.itens) {
    const ImpostoItem* icms = Primeiro(i, c.icms);
    const ImpostoItem* st = Primeiro(i, c.icmsSub);
    const ImpostoItem* ipi = Primeiro(i, c.ipi);
    for (const ImpostoItem& r : i.impostos)
      if (r.codImp == 4 || r.codImp == 5) outrosImpostos += r.valImp;
    const QString cst = icms ? N(QString::number(i.codOriMer), 1) + N(QString::number(qMax(icms->codSitTri, 0)), 2)
                             : N(QString::number(i.codTriIcm), 3);
    const Decimal valor = i.Valor();
    Decimal desconto = i.valDes;
    if (desconto == kZero && n.valDes != kZero && n.valBru != kZero) desconto = ArredondarValor(n.valDes * valor / n.valBru);
    linhas << cabeca + Fixo(i.cfo, 4) + cst + N(QString::number(++numero), 3) + T(i.codBar, 14) + V3(i.qua, 11) +
                  V2(valor, 12) + V2(desconto, 12) + V2(icms ? icms->basCal : kZero, 12) +
                  V2(st ? ArredondarValor(st->basCal) : kZero, 12) + V2(ipi ? ipi->valImp : kZero, 12) +
                  Aliquota(icms ? icms->ali : kZero);
    if (!produtos.contains(i.codMer)) produtos << i.codMer;
  }
  const std::pair<const char*, Decimal> despesas[] = {
      {"991", n.valFre}, {"992", n.valSeg}, {"993", outrosImpostos}, {"997", n.valCom}};
  for (const auto& [codigo, valor] : despesas)
    if (valor != kZero)
      linhas << cabeca + T(n.cfop, 4) + Brancos(3) + QLatin1String(codigo) + Brancos(14) + Zeros(11) + Zeros(12) +
                    V2(valor, 12) + Zeros(40);
}

void Registros70(const Nota& n, const CodigosImposto& c, QStringList& linhas) {
  bool serieInteira = false;
  const int serie = n.ser.trimmed().toInt(&serieInteira);
  const QString ser = serieInteira ? QString::number(serie) : n.ser;
  // Freight by the issuer (0) is CIF "1", by the receiver (1) FOB "2";
  // any other mode has no freight, "0".
  const QString frete = n.sitFre == 0 ? QStringLiteral("1") : n.sitFre == 1 ? QStringLiteral("2") : QStringLiteral("0");
  for (const Item& i : n.itens) {
    Decimal base, icms;
    bool isento = false, outras = false;
    for (const ImpostoItem& r : i.impostos) {
      if (r.codImp == c.icms) base += r.basCal, icms += r.valImp;
      isento = isento || r.codSitTri == 40;
      outras = outras || r.codSitTri == 41;
    }
    const QString ie = SomenteLetrasNumeros(n.insEst);
    linhas << QStringLiteral("70") + N(n.cgc, 14) + T(ie, 14) + D(n.datEmi) + Fixo(n.uf, 2) +
                  N(QString::number(n.mod.trimmed().toInt()), 2) + Fixo(ser, 1) + Brancos(2) +
                  N(QString::number(n.cod), 6) + T(i.cfo, 4) + V2(n.valBru, 13) + V2(base, 14) + V2(icms, 14) +
                  V2(isento ? n.valBru : kZero, 14) + V2(outras ? n.valBru : kZero, 14) + frete + Cancelada(n);
  }
}

QString Registro74(const QDate& data, const Inventario& i, const Empresa& e) {
  return QStringLiteral("74") + D(data) + T(i.codBar, 14) + V3(i.estoque, 13) + V2(i.valor, 13) + QStringLiteral("1") +
         Zeros(14) + Brancos(14) + T(e.uf.left(2), 2) + Brancos(45);
}

QString Registro75(const Periodo& p, const Produto& m) {
  const QString uni = m.uni.trimmed().isEmpty() ? QStringLiteral("UN") : m.uni;
  return QStringLiteral("75") + D(p.inicio) + D(p.fim) + T(m.codBar, 14) + T(SomenteLetrasNumeros(m.ncm), 8) +
         T(m.mer, 53) + T(uni, 6) + Zeros(5) + Zeros(4) + Zeros(5) + Zeros(13);
}

QString Registro90(const Empresa& e, const std::array<int, 7>& contagens) {
  QString linha = QStringLiteral("90") + N(e.cnpj, 14) + InscricaoOuIsento(e.ie, 14);
  int total = 3;
  for (std::size_t k = 0; k < kTiposContados.size(); ++k) {
    if (contagens[k] == 0) continue;
    linha += QString::number(kTiposContados[k]) + N(QString::number(contagens[k]), 8);
    total += contagens[k];
  }
  linha += QStringLiteral("99") + N(QString::number(total), 8);
  return linha.leftJustified(125, QLatin1Char(' ')) + QStringLiteral("1");
}

}  // namespace sintegra
