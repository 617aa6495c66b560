#include "finance/receivables/relrec_linhas.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "business/configuracao.h"
#include "business/juros.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

namespace {

struct CampoLisRelRec {
  const char* nome;
  TFieldType tipo;
  int tamanho;
  const char* titulo;
  int largura;
  bool visivel;
};

const QString kDinheiroRelRec = QStringLiteral("###,###,##0.00");

const CampoLisRelRec kCamposLisRelRec[] = {
    // The tick field first: the grid keeps its ticks in it.
    {"Sel", TFieldType::ftBoolean, 0, "", 0, true},
    {"Cod", TFieldType::ftInteger, 0, "", 0, false},
    {"CodRec", TFieldType::ftInteger, 0, "Receb", 0, true},
    {"CodCli", TFieldType::ftInteger, 0, "CódCli", 0, true},
    {"Cli", TFieldType::ftString, 200, "Cliente", 40, true},
    {"Doc", TFieldType::ftString, 20, "Doc.", 10, true},
    {"NumPar", TFieldType::ftString, 5, "N° Parc", 5, true},
    {"DatEmi", TFieldType::ftDate, 0, "Emissão", 0, true},
    {"DatVen", TFieldType::ftDate, 0, "Vcto", 0, true},
    {"VlrPag", TFieldType::ftNumeric, 0, "Vlr Original", 0, true},
    {"VlrDif", TFieldType::ftNumeric, 0, "Vlr Diferença", 0, true},
    {"VlrTot", TFieldType::ftNumeric, 0, "       Vlr Total", 0, true},
    {"ValBloPro", TFieldType::ftNumeric, 0, "Vlr Prorrog", 0, true},
    {"DatPag", TFieldType::ftDate, 0, "Pgto", 0, true},
    {"DatPro", TFieldType::ftString, 10, "Prorrogação", 0, true},
    {"Pag", TFieldType::ftString, 3, "Recebida", 3, true},
    {"CodCat", TFieldType::ftInteger, 0, "Cód.Cat.", 0, true},
    {"Cat", TFieldType::ftString, 60, "Categoria", 0, true},
    {"NumBlo", TFieldType::ftString, 23, "Boleto", 23, true},
    {"Obs", TFieldType::ftString, 100, "Obs", 100, true},
    {"CodForPag", TFieldType::ftInteger, 0, "", 0, false},
    {"ForPag", TFieldType::ftString, 60, "Forma Pgto", 0, true},
    {"Tur", TFieldType::ftString, 25, "Turma", 25, true},
    {"PorCom", TFieldType::ftFloat, 0, "% Comissão", 0, true},
    {"Fon", TFieldType::ftString, 20, "Fone", 14, true},
    {"Rua", TFieldType::ftString, 60, "Endereço", 40, true},
    {"Bai", TFieldType::ftString, 40, "Bairro", 30, true},
    {"CodCid", TFieldType::ftInteger, 0, "Cód.Cid.", 0, true},
    {"Cid", TFieldType::ftString, 60, "Cidade", 30, true},
    {"Uf", TFieldType::ftString, 2, "UF", 2, true},
    {"Cep", TFieldType::ftString, 10, "CEP", 10, true},
    {"Dat", TFieldType::ftString, 200, "Data", 12, true},
    {"Qua", TFieldType::ftString, 20, "Quadra", 8, true},
    {"Lot", TFieldType::ftString, 60, "Loteamento", 30, true},
    {"GerRem", TFieldType::ftString, 3, "Remessa", 7, true},
    {"Cel", TFieldType::ftString, 20, "Celular", 15, false},
    {"CodCobHis", TFieldType::ftInteger, 0, "Cobrança", 0, true},
    {"ObsCli", TFieldType::ftMemo, 0, "Obs Cliente", 0, true},
    {"CodLot", TFieldType::ftInteger, 0, "Cód.Lot.", 0, true},
};

struct ClienteRelRec {
  QString nome, rua, fon, bai, obs, cel, cep;
  QString ativo;
  int codCid = 0;
  bool temCidade = false;
};

struct CidadeRelRec {
  QString cid, uf;
};

struct ImovelRelRec {
  QString dat, qua, lot, desImo;
  int codLot = 0;
  bool tem = false;
};

QString ListaInteirosRelRec(const QSet<long long>& codigos) {
  QStringList s;
  for (long long c : codigos) s << QString::number(c);
  return u'{' + s.join(u',') + u'}';
}

QString TextoCampoRelRec(const TDataSet& ds, const char* nome) {
  const TField* f = ds.FindField(QLatin1String(nome));
  return f ? f->AsString().trimmed() : QString();
}

// Customers of the list, read once; the name is the field campoRel names
// (a field cliente lacks leaves the name empty).
QHash<long long, ClienteRelRec> LerClientesRelRec(const QSet<long long>& codigos, const QString& campoRel) {
  QHash<long long, ClienteRelRec> r;
  if (codigos.isEmpty()) return r;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select * from cliente where cod = any(:cods::int[])");
  q.SetParam(QStringLiteral("cods"), ListaInteirosRelRec(codigos));
  q.Open();
  const TField* nome = q.FindField(campoRel);
  for (q.First(); !q.Eof(); q.Next()) {
    ClienteRelRec c;
    c.nome = nome ? nome->AsString().trimmed() : QString();
    c.rua = TextoCampoRelRec(q, "rua");
    c.fon = TextoCampoRelRec(q, "fon");
    c.bai = TextoCampoRelRec(q, "bai");
    c.obs = TextoCampoRelRec(q, "obs");
    c.cel = TextoCampoRelRec(q, "cel");
    c.cep = TextoCampoRelRec(q, "cep");
    c.ativo = TextoCampoRelRec(q, "ativo");
    c.temCidade = !q.FieldByName(QStringLiteral("codcid"))->IsNull();
    c.codCid = q.FieldByName(QStringLiteral("codcid"))->AsInteger();
    r.insert(q.FieldByName(QStringLiteral("cod"))->AsInteger(), c);
  }
  return r;
}

QHash<int, CidadeRelRec> LerCidadesRelRec(const QHash<long long, ClienteRelRec>& clientes) {
  QSet<long long> codigos;
  for (const ClienteRelRec& c : clientes)
    if (c.temCidade) codigos.insert(c.codCid);
  QHash<int, CidadeRelRec> r;
  if (codigos.isEmpty()) return r;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, cid, uf from cidade where cod = any(:cods::int[])");
  q.SetParam(QStringLiteral("cods"), ListaInteirosRelRec(codigos));
  q.Open();
  for (q.First(); !q.Eof(); q.Next())
    r.insert(q.FieldByName(QStringLiteral("cod"))->AsInteger(),
             {TextoCampoRelRec(q, "cid"), TextoCampoRelRec(q, "uf")});
  return r;
}

// The origins of the split instalments and every instalment above them, in
// one recursive query (UNION drops repeats, so a chain that loops ends).
QHash<long long, ParcelaGradeRec> LerOrigensRelRec(const QSet<long long>& origens) {
  QHash<long long, ParcelaGradeRec> r;
  if (origens.isEmpty()) return r;
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral(
      "with recursive o(cod, codparori) as ("
      " select cod, codparori from parrec where cod = any(:cods::int[])"
      " union select p.cod, p.codparori from parrec p join o on p.cod = o.codparori)"
      " select p.cod, coalesce(p.codrec, 0) as codrec, coalesce(p.codparori, 0) as codparori, p.numpar, p.datven,"
      " p.datpag, coalesce(p.vlrpag, 0) as vlrpag, coalesce(p.vlrdif, 0) as vlrdif,"
      " coalesce(p.valdifparpar, 0) as valdifparpar from parrec p where p.cod in (select cod from o)");
  q.SetParam(QStringLiteral("cods"), ListaInteirosRelRec(origens));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    ParcelaGradeRec p;
    p.cod = q.FieldByName(QStringLiteral("cod"))->AsInteger();
    p.codRec = q.FieldByName(QStringLiteral("codrec"))->AsInteger();
    p.codParOri = q.FieldByName(QStringLiteral("codparori"))->AsInteger();
    p.numPar = TextoCampoRelRec(q, "numpar");
    p.datVen = q.FieldByName(QStringLiteral("datven"))->AsDate();
    p.datPag = q.FieldByName(QStringLiteral("datpag"))->AsDate();
    p.vlrPag = q.FieldByName(QStringLiteral("vlrpag"))->AsCurrency();
    p.vlrDif = q.FieldByName(QStringLiteral("vlrdif"))->AsCurrency();
    p.valDifParPar = q.FieldByName(QStringLiteral("valdifparpar"))->AsCurrency();
    r.insert(p.cod, p);
  }
  return r;
}

// Property data of the receivables, read once per list.  Without the table
// ForImo the contract's allotment comes through the customer's lots.
QHash<long long, ImovelRelRec> LerImoveisRelRec(const QSet<long long>& receber) {
  QHash<long long, ImovelRelRec> r;
  if (receber.isEmpty() || !ExisteTabela(QStringLiteral("contrato"))) return r;
  Consulta q;
  q.SetConnection(Conexao);
  if (ExisteTabela(QStringLiteral("forimo")))
    q.SQL << QStringLiteral(
        "select distinct receber.cod as codrec, imovel.dat, imovel.qua, loteamen.lot, imovel.codlot, imovel.desimo "
        "from contrato join receber on receber.codmov = contrato.cod "
        "left join imovel on imovel.cod = contrato.codimo left join loteamen on loteamen.cod = imovel.codlot "
        "where receber.cod = any(:cods::int[]) and receber.tipcodmov in (101, 102, 103)");
  else
    q.SQL << QStringLiteral(
        "select distinct receber.cod as codrec, imovel.dat, imovel.qua, loteamen.lot, imovel.codlot, '' as desimo "
        "from receber join cliimo on cliimo.codcli = receber.codcli and cliimo.tip = 1 "
        "left join imovel on imovel.cod = cliimo.codimo left join loteamen on loteamen.cod = imovel.codlot "
        "where receber.cod = any(:cods::int[]) and receber.tipcodmov = 101");
  q.SetParam(QStringLiteral("cods"), ListaInteirosRelRec(receber));
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const long long cod = q.FieldByName(QStringLiteral("codrec"))->AsInteger();
    if (r.contains(cod)) continue;
    r.insert(cod, {TextoCampoRelRec(q, "dat"), TextoCampoRelRec(q, "qua"), TextoCampoRelRec(q, "lot"),
                   TextoCampoRelRec(q, "desimo"), q.FieldByName(QStringLiteral("codlot"))->AsInteger(), true});
  }
  return r;
}

bool DiferencaPositivaRelRec(const ParcelaGradeRec& p) { return p.vlrDif > Decimal() || p.valDifParPar > Decimal(); }

bool NumeroInteiroRelRec(const QString& t) {
  const QString s = t.trimmed();
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

QString TextoPagRelRec(int pag) {
  if (pag == 1) return QStringLiteral("sim");
  if (pag == 2) return QStringLiteral("Adi");
  return QStringLiteral("não");
}

QString CepRelRec(const QString& cep) {
  QString d;
  for (QChar c : cep)
    if (c.isDigit()) d += c;
  if (d.isEmpty()) return QString();
  return d.left(5) + u'-' + d.mid(5, 3);
}

// The fields the row loop writes and reads, looked up once per list rather
// than by name for every row.
struct CamposLisRelRec {
  explicit CamposLisRelRec(const TDataSet& cd) {
    const auto c = [&cd](const char* nome) { return cd.FieldByName(QLatin1String(nome)); };
    sel = c("Sel"), codRec = c("CodRec"), codCli = c("CodCli"), codCobHis = c("CodCobHis"), cod = c("Cod");
    cli = c("Cli"), rua = c("Rua"), fon = c("Fon"), bai = c("Bai"), obsCli = c("ObsCli"), cep = c("Cep");
    cel = c("Cel"), doc = c("Doc"), numPar = c("NumPar"), forPag = c("ForPag"), cat = c("Cat"), obs = c("Obs");
    numBlo = c("NumBlo"), tur = c("Tur"), datPro = c("DatPro"), datVen = c("DatVen"), datEmi = c("DatEmi");
    datPag = c("DatPag"), codCat = c("CodCat"), codForPag = c("CodForPag"), vlrPag = c("VlrPag");
    valBloPro = c("ValBloPro"), pag = c("Pag"), gerRem = c("GerRem"), vlrDif = c("VlrDif"), vlrTot = c("VlrTot");
    codCid = c("CodCid"), cid = c("Cid"), uf = c("Uf"), qua = c("Qua"), dat = c("Dat"), lot = c("Lot");
    codLot = c("CodLot");
  }
  TField *sel, *codRec, *codCli, *codCobHis, *cod, *cli, *rua, *fon, *bai, *obsCli, *cep, *cel, *doc, *numPar;
  TField *forPag, *cat, *obs, *numBlo, *tur, *datPro, *datVen, *datEmi, *datPag, *codCat, *codForPag, *vlrPag;
  TField *valBloPro, *pag, *gerRem, *vlrDif, *vlrTot, *codCid, *cid, *uf, *qua, *dat, *lot, *codLot;
};

// The query's columns; a text column the query lacks is null (read as empty).
struct CamposConsultaRelRec {
  explicit CamposConsultaRelRec(const TDataSet& q) {
    const auto c = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    const auto t = [&q](const char* nome) { return q.FindField(QLatin1String(nome)); };
    codCli = c("codcli"), codRec = c("codrec"), codCobHis = c("codcobhis"), cod = c("cod");
    codParOri = c("codparori"), numPar = c("numpar"), datVen = c("datven"), datEmi = c("datemi");
    datPag = c("datpag"), codCat = c("codcat"), codForPag = c("codforpag"), vlrPag = c("vlrpag");
    vlrDif = c("vlrdif"), valBloPro = c("valblopro"), pag = c("pag"), gerRem = c("gerrem");
    doc = t("doc"), numParTexto = t("numpar"), forPag = t("forpag"), cat = t("cat"), obs = t("obs");
    numBlo = t("numblo"), tur = t("tur"), datPro = t("datpro"), porCom = t("porcom");
  }
  TField *codCli, *codRec, *codCobHis, *cod, *codParOri, *numPar, *datVen, *datEmi, *datPag, *codCat;
  TField *codForPag, *vlrPag, *vlrDif, *valBloPro, *pag, *gerRem;
  TField *doc, *numParTexto, *forPag, *cat, *obs, *numBlo, *tur, *datPro, *porCom;
};

struct LeituraRelRec {
  QSet<long long> clientes, origens, receber;
};

LeituraRelRec ColetarRelRec(TDataSet& q) {
  LeituraRelRec l;
  for (q.First(); !q.Eof(); q.Next()) {
    l.clientes.insert(q.FieldByName(QStringLiteral("codcli"))->AsInteger());
    l.receber.insert(q.FieldByName(QStringLiteral("codrec"))->AsInteger());
    const TField* ori = q.FieldByName(QStringLiteral("codparori"));
    if (!ori->IsNull() && ori->AsInteger() != 0 && q.FieldByName(QStringLiteral("pag"))->AsInteger() < 1)
      l.origens.insert(ori->AsInteger());
  }
  return l;
}

void PreencherClienteRelRec(const CamposLisRelRec& cd, const ClienteRelRec& c) {
  QString nome = c.nome;
  if (!c.ativo.isEmpty() && c.ativo != QLatin1String("1")) nome += QStringLiteral("(EXCLUIDO)");
  cd.cli->SetAsString(nome);
  cd.rua->SetAsString(c.rua);
  cd.fon->SetAsString(c.fon);
  cd.bai->SetAsString(c.bai);
  cd.obsCli->SetAsString(c.obs);
  cd.cep->SetAsString(CepRelRec(c.cep));
  cd.cel->SetAsString(c.cel);
}

void CopiarTextosRelRec(const CamposConsultaRelRec& q, const CamposLisRelRec& cd) {
  const auto texto = [](const TField* de, TField* para) {
    para->SetAsString(de ? de->AsString().trimmed() : QString());
  };
  const auto copia = [](const TField* de, TField* para) {
    if (!de->IsNull()) para->SetValue(de->Value());
  };
  texto(q.doc, cd.doc);
  texto(q.numParTexto, cd.numPar);
  texto(q.forPag, cd.forPag);
  texto(q.cat, cd.cat);
  texto(q.obs, cd.obs);
  texto(q.numBlo, cd.numBlo);
  texto(q.tur, cd.tur);
  texto(q.datPro, cd.datPro);
  copia(q.datVen, cd.datVen);
  copia(q.datEmi, cd.datEmi);
  copia(q.datPag, cd.datPag);
  copia(q.codCat, cd.codCat);
  copia(q.codForPag, cd.codForPag);
  cd.vlrPag->SetAsCurrency(ArredondarValor(q.vlrPag->AsCurrency()));
  cd.valBloPro->SetAsCurrency(ArredondarValor(q.valBloPro->AsCurrency()));
  cd.pag->SetAsString(TextoPagRelRec(q.pag->AsInteger()));
  cd.gerRem->SetAsString(q.gerRem->AsInteger() == 1 ? QStringLiteral("sim") : QStringLiteral("não"));
}

ParcelaGradeRec ParcelaDaConsultaRelRec(const CamposConsultaRelRec& q) {
  ParcelaGradeRec p;
  p.cod = q.cod->AsInteger();
  p.codRec = q.codRec->AsInteger();
  p.codParOri = q.codParOri->AsInteger();
  p.numPar = q.numPar->AsString().trimmed();
  p.datVen = q.datVen->AsDate();
  p.datPag = q.datPag->AsDate();
  p.vlrPag = q.vlrPag->AsCurrency();
  p.vlrDif = q.vlrDif->AsCurrency();
  return p;
}

}  // namespace

void CriarCamposRelRec(TabelaMemoria& cdLis) {
  for (const CampoLisRelRec& c : kCamposLisRelRec) {
    TField* f = cdLis.AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = *c.titulo ? QString::fromUtf8(c.titulo) : QLatin1String(c.nome);
    f->DisplayWidth = c.largura;
    f->Visible = c.visivel;
    if (c.tipo == TFieldType::ftNumeric) f->DisplayFormat = kDinheiroRelRec;
    if (c.tipo == TFieldType::ftDate) f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
  }
  cdLis.FieldByName(QStringLiteral("CodCli"))->DisplayFormat = QStringLiteral("0000");
  cdLis.FieldByName(QStringLiteral("VlrDif"))->DisplayFormat = QStringLiteral("###,##0.00");
}

EncargoRelRec CalcularEncargoRelRec(const ParcelaGradeRec& p, bool aberta, const BuscaParcelaRec& busca,
                                    const QDate& hoje, bool imobiliario) {
  Decimal base;
  bool multa = true;
  std::optional<ParcelaGradeRec> origem;
  if (aberta && p.codParOri) origem = busca(p.codParOri);
  if (origem) {
    if (DiferencaPositivaRelRec(*origem)) {
      multa = false;
    } else {
      // Up the chain to its first instalment; an instalment already seen
      // ends the walk (old data holds instalments that are their own origin).
      QSet<long long> vistas = {p.cod, origem->cod};
      ParcelaGradeRec atual = *origem;
      while (atual.codParOri && !vistas.contains(atual.codParOri)) {
        const std::optional<ParcelaGradeRec> acima = busca(atual.codParOri);
        if (!acima) break;
        base += atual.vlrPag;
        if (DiferencaPositivaRelRec(*acima)) multa = false;
        vistas.insert(acima->cod);
        atual = *acima;
      }
      if (!(NumeroInteiroRelRec(p.numPar) && multa && base == Decimal())) base = atual.vlrPag + base + p.vlrPag;
    }
  }
  QDate referencia = p.datVen;
  if (!multa && origem->datPag.isValid()) referencia = std::min(p.datVen, origem->datPag);
  EncargoRelRec e;
  if (aberta && referencia.isValid() && hoje > referencia) {
    const Decimal valor = ArredondarValor(p.vlrPag);
    if (!multa) base = Decimal();
    const Decimal juros = CalcularJuros(DiasCarencia[0], referencia, hoje, valor, TaxaJuroMesConfigurada(),
                                        multa ? TaxaMultaConfigurada() : Decimal(), base)
                              .Arredondar(2);
    const Decimal correcao =
        imobiliario ? CalcularCorrecaoINPC(DiasCarenciaCorrecao, p.datVen, hoje, valor).Arredondar(2) : Decimal();
    e.cobrado = true;
    e.encargos = juros + correcao;
    e.vlrDif = e.encargos.Arredondar(2);
    e.vlrTot = (valor + e.encargos).Arredondar(2);
    return e;
  }
  e.vlrDif = p.vlrDif.Arredondar(2);
  e.vlrTot = (p.vlrPag + p.vlrDif).Arredondar(2);
  return e;
}

TotaisRelRec MontarLinhasRelRec(TDataSet& q, TabelaMemoria& cd, const OpcoesLinhasRelRec& o) {
  TotaisRelRec t;
  cd.Esvaziar();
  if (!cd.Active()) cd.Open();
  const LeituraRelRec l = ColetarRelRec(q);
  const QHash<long long, ClienteRelRec> clientes = LerClientesRelRec(l.clientes, o.campoRel);
  const QHash<int, CidadeRelRec> cidades = LerCidadesRelRec(clientes);
  const QHash<long long, ParcelaGradeRec> origens = LerOrigensRelRec(l.origens);
  const QHash<long long, ImovelRelRec> imoveis =
      o.imobiliario && o.exiDadImo ? LerImoveisRelRec(l.receber) : QHash<long long, ImovelRelRec>();
  const BuscaParcelaRec busca = [&origens](long long cod) -> std::optional<ParcelaGradeRec> {
    const auto it = origens.constFind(cod);
    return it == origens.cend() ? std::nullopt : std::optional<ParcelaGradeRec>(*it);
  };
  CorrecaoIniciada = false;
  const bool filtraCidade = !o.codCid.isEmpty();
  cd.DisableControls();
  const CamposLisRelRec lis(cd);
  q.First();
  // The columns are looked up once the query has a row to give.
  const std::optional<CamposConsultaRelRec> colunas =
      q.Eof() ? std::nullopt : std::make_optional<CamposConsultaRelRec>(q);
  for (; !q.Eof(); q.Next()) {
    if (o.avancar) o.avancar();
    const CamposConsultaRelRec& col = *colunas;
    const long long codCli = col.codCli->AsInteger();
    const auto cli = clientes.constFind(codCli);
    if (cli != clientes.cend() && filtraCidade && QString::number(cli->codCid) != o.codCid) continue;
    cd.Append();
    lis.sel->SetAsBoolean(false);
    lis.codRec->SetValue(col.codRec->Value());
    lis.codCli->SetValue(col.codCli->Value());
    lis.codCobHis->SetValue(col.codCobHis->Value());
    lis.cod->SetValue(col.cod->Value());
    if (cli != clientes.cend()) PreencherClienteRelRec(lis, *cli);
    CopiarTextosRelRec(col, lis);
    const ParcelaGradeRec p = ParcelaDaConsultaRelRec(col);
    if (o.exiCom) {
      const double por = col.porCom ? col.porCom->AsFloat() : 0;
      const Decimal comissao = (p.vlrPag * Decimal::DeDouble(por / 100.0));
      lis.obs->SetAsString(QStringLiteral("Comis: %1 %2").arg(por, 2, 'f', 0).arg(FormatoN(comissao.ParaDouble(), 8)));
      t.comissao += comissao;
    }
    const bool aberta = col.pag->AsInteger() < 1;
    const EncargoRelRec e = CalcularEncargoRelRec(p, aberta, busca, o.hoje, o.imobiliario);
    lis.vlrDif->SetAsCurrency(e.vlrDif);
    lis.vlrTot->SetAsCurrency(e.vlrTot);
    if (e.cobrado) {
      const Decimal valor = ArredondarValor(p.vlrPag);
      t.total += valor + e.encargos;
      t.parcelas += valor;
      t.encargos += e.encargos;
    } else {
      t.total += p.vlrPag + p.vlrDif;
      t.parcelas += p.vlrPag + p.vlrDif;
    }
    if (cli != clientes.cend()) {
      lis.codCid->SetAsInteger(cli->codCid);
      const auto cid = cidades.constFind(cli->codCid);
      if (cid != cidades.cend()) {
        lis.cid->SetAsString(cid->cid);
        lis.uf->SetAsString(cid->uf);
      }
    }
    const auto imo = imoveis.constFind(p.codRec);
    if (imo != imoveis.cend()) {
      lis.qua->SetAsString(imo->qua);
      lis.dat->SetAsString(imo->desImo.isEmpty() ? imo->dat : imo->desImo);
      lis.lot->SetAsString(imo->lot);
      lis.codLot->SetAsInteger(imo->codLot);
    }
    cd.Post();
    ++t.linhas;
    if (col.codForPag->AsInteger() == 7) t.abatimentos += p.vlrPag;
  }
  cd.EnableControls();
  return t;
}

QString IndiceOrdemRelRec(int ordem) {
  static const char* const kOrdens[] = {"DatVen;Cli", "Cli;DatVen", "DatPag;Cli", "CodCli;DatVen", "CodCli;DatPag",
                                        "Cid;Cli;DatVen", "Doc", "Tur;Cli;DatVen", "NumBlo", "Cli;NumBlo"};
  if (ordem < 0 || ordem > 9) ordem = 0;
  return QLatin1String(kOrdens[ordem]);
}
