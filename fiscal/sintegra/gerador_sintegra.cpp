#include "fiscal/sintegra/gerador_sintegra.h"

#include <QHash>
#include <QSaveFile>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"

namespace sintegra {

namespace {
QString CampoS(Consulta& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsString().trimmed(); }
Decimal CampoD(Consulta& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsCurrency(); }
int CampoI(Consulta& q, const char* nome) { return q.FieldByName(QLatin1String(nome))->AsInteger(); }

// The selection's condition, shared by the headers, items and tax rows so
// that the three statements read the same notes.
QString CondicaoNotas(const Pedido& p) {
  QString w = QStringLiteral("n.datemi >= :ini and n.datemi <= :fim");
  if (p.emitidas && p.recebidas) w += QStringLiteral(" and n.proter in ('P', 'T')");
  else if (p.emitidas) w += QStringLiteral(" and n.proter = 'P'");
  else if (p.recebidas) w += QStringLiteral(" and n.proter = 'T'");
  if (p.notaInicial && p.notaFinal) w += QStringLiteral(" and n.cod between :notaini and :notafim");
  return w;
}

void Parametros(Consulta& q, const Pedido& p) {
  q.SetParam(QStringLiteral("ini"), p.periodo.inicio);
  q.SetParam(QStringLiteral("fim"), p.periodo.fim);
  if (p.notaInicial && p.notaFinal) {
    q.SetParam(QStringLiteral("notaini"), *p.notaInicial);
    q.SetParam(QStringLiteral("notafim"), *p.notaFinal);
  }
}

void Abrir(Consulta& q, const QString& sql, const Pedido& p) {
  q.SQL << sql;
  Parametros(q, p);
  q.Open();
}

QHash<int, std::vector<ImpostoItem>> LerImpostos(const Pedido& p) {
  Consulta q;
  Abrir(q, QStringLiteral("select i.coditenotfis, i.codimp, i.codsittri, i.ali, i.bascal, i.valimp from impnf i "
                          "join itenotfi t on t.cod = i.coditenotfis join notfis n on n.c = t.cnotfis where ") +
               CondicaoNotas(p) + QStringLiteral(" order by i.coditenotfis, i.cod"),
        p);
  QHash<int, std::vector<ImpostoItem>> impostos;
  for (; !q.Eof(); q.Next()) {
    ImpostoItem r;
    r.codImp = CampoI(q, "codimp");
    r.codSitTri = q.FieldByName(QStringLiteral("codsittri"))->IsNull() ? -1 : CampoI(q, "codsittri");
    r.ali = CampoD(q, "ali"), r.basCal = CampoD(q, "bascal"), r.valImp = CampoD(q, "valimp");
    impostos[CampoI(q, "coditenotfis")].push_back(r);
  }
  return impostos;
}

QHash<int, std::vector<Item>> LerItens(const Pedido& p) {
  QHash<int, std::vector<ImpostoItem>> impostos = LerImpostos(p);
  Consulta q;
  Abrir(q, QStringLiteral("select t.cod, t.cnotfis, t.codmer, t.codbar, t.qua, t.valven, t.valdes, t.cfo, "
                          "t.codtriicm, t.codorimer from itenotfi t join notfis n on n.c = t.cnotfis where ") +
               CondicaoNotas(p) + QStringLiteral(" order by t.cnotfis, t.cod"),
        p);
  QHash<int, std::vector<Item>> itens;
  for (; !q.Eof(); q.Next()) {
    Item i;
    i.cod = CampoI(q, "cod"), i.codMer = CampoI(q, "codmer"), i.codBar = CampoS(q, "codbar");
    i.qua = CampoD(q, "qua"), i.valVen = CampoD(q, "valven"), i.valDes = CampoD(q, "valdes");
    i.cfo = CampoS(q, "cfo"), i.codTriIcm = CampoI(q, "codtriicm"), i.codOriMer = CampoI(q, "codorimer");
    i.impostos = impostos.take(i.cod);
    itens[CampoI(q, "cnotfis")].push_back(std::move(i));
  }
  return itens;
}

std::vector<Nota> LerNotas(const Pedido& p) {
  QHash<int, std::vector<Item>> itens = LerItens(p);
  Consulta q;
  Abrir(q, QStringLiteral("select * from notfis n where ") + CondicaoNotas(p) + QStringLiteral(" order by n.cod, n.c"), p);
  std::vector<Nota> notas;
  for (; !q.Eof(); q.Next()) {
    Nota n;
    n.c = CampoI(q, "c"), n.cod = CampoI(q, "cod"), n.codCli = CampoI(q, "codcli"), n.sitFre = CampoI(q, "sitfre");
    n.mod = CampoS(q, "mod"), n.ser = CampoS(q, "ser"), n.uf = CampoS(q, "uf"), n.cgc = CampoS(q, "cgc");
    n.insEst = CampoS(q, "insest"), n.proTer = CampoS(q, "proter"), n.cliFor = CampoS(q, "clifor");
    n.cfop = CampoS(q, "cfop"), n.razSoc = CampoS(q, "razsoc");
    n.datEmi = q.FieldByName(QStringLiteral("datemi"))->AsDate();
    n.cancelada = CampoI(q, "can") == 1;
    n.valBru = CampoD(q, "valbru"), n.valLiq = CampoD(q, "valliq"), n.valFre = CampoD(q, "valfre");
    n.valSeg = CampoD(q, "valseg"), n.valOut = CampoD(q, "valout"), n.valCom = CampoD(q, "valcom");
    n.valDes = CampoD(q, "valdes");
    n.itens = itens.take(n.c);
    notas.push_back(std::move(n));
  }
  return notas;
}

// A note's grid row is made by its first register of any pass.
LinhaGrade& LinhaDaNota(std::vector<LinhaGrade>& grade, QHash<int, size_t>& linhaDe, const Nota& n) {
  auto it = linhaDe.constFind(n.c);
  if (it != linhaDe.constEnd()) return grade[*it];
  linhaDe.insert(n.c, grade.size());
  grade.push_back({n.c, n.cod, n.codCli, n.datEmi, n.cfop, n.razSoc.left(30), n.valLiq, {}, {}, {}});
  return grade.back();
}

// The stock at the end of year ano: the fiscal stock with the later sales
// put back and the later purchases taken off, valued at the year's average
// purchase price (or, without purchases that year, the average since 2000).
std::vector<std::pair<int, Inventario>> LerInventario(int ano) {
  const QDate fimAno(ano, 12, 31);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select m.cod, m.codbar, coalesce(m.estfis, 0) + coalesce(s.qc, 0) - coalesce(s.qf, 0) as estoque, "
          "coalesce(nullif(pa.preco, 0), pt.preco, 0) as preco from mercador m "
          "left join (select t.codmer, sum(case when n.clifor = 'C' then t.qua else 0 end) as qc, "
          "  sum(case when n.clifor = 'F' then t.qua else 0 end) as qf from itenotfi t join notfis n on n.c = t.cnotfis "
          "  where n.datemi > $1 group by t.codmer) s on s.codmer = m.cod "
          "left join (select t.codmer, round(avg(t.valven), 4) as preco from itenotfi t join notfis n on n.c = t.cnotfis "
          "  where n.clifor = 'F' and n.datemi between $2 and $1 group by t.codmer) pa on pa.codmer = m.cod "
          "left join (select t.codmer, round(avg(t.valven), 4) as preco from itenotfi t join notfis n on n.c = t.cnotfis "
          "  where n.clifor = 'F' and n.datemi between '2000-01-01' and $1 group by t.codmer) pt on pt.codmer = m.cod "
          "where m.codsecmer = 1 and (m.ativo is null or m.ativo <> 0) and trim(coalesce(m.codbar, '')) <> '' "
          "order by m.codbar, m.cod"),
      {fimAno, QDate(ano, 1, 1)});
  std::vector<std::pair<int, Inventario>> linhas;
  for (int k = 0; k < r.Linhas(); ++k) {
    const Decimal estoque = DecimalEm(r, k, 2), preco = DecimalEm(r, k, 3);
    if (estoque <= Decimal() || preco <= Decimal()) continue;
    linhas.push_back({InteiroEm(r, k, 0), {TextoEm(r, k, 1), estoque, preco * estoque}});
  }
  return linhas;
}

std::vector<Produto> LerProdutos(const QList<int>& codigos) {
  QStringList lista;
  for (int c : codigos) lista << QString::number(c);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codbar, ncm, mer, uni from mercador where cod = any($1::int[]) "
                     "and trim(coalesce(codbar, '')) <> '' order by codbar, cod"),
      {QStringLiteral("{") + lista.join(QLatin1Char(',')) + QStringLiteral("}")});
  std::vector<Produto> produtos;
  for (int k = 0; k < r.Linhas(); ++k) produtos.push_back({TextoEm(r, k, 0), TextoEm(r, k, 1), TextoEm(r, k, 2), TextoEm(r, k, 3)});
  return produtos;
}

// One pass per register type over all the notes, in ascending type order
// (50, 51, 53, 54, 70): the receiver refuses a file whose registers are not
// grouped by type.  A transport document has only its 70; an invoice has
// no 70.
void PassarNotas(const std::vector<Nota>& notas, const Pedido& p, const CodigosImposto& c, Resultado& r,
                 QList<int>& produtos, const Progresso& progresso) {
  QHash<int, size_t> linhaDe;
  auto escrever = [&](const Nota& n, int tipo) {
    switch (tipo) {
    case 0: LinhaDaNota(r.grade, linhaDe, n).icms = Registros50(n, c, r.linhas); break;
    case 1: LinhaDaNota(r.grade, linhaDe, n).ipi = Registros51(n, c, r.linhas); break;
    case 2: LinhaDaNota(r.grade, linhaDe, n).icmsSub = Registro53(n, c, r.linhas); break;
    case 3: Registros54(n, c, r.linhas, produtos); break;
    default: Registros70(n, c, r.linhas); break;
    }
  };
  const int total = int(notas.size());
  for (int tipo = 0; tipo <= 4; ++tipo) {
    if (!p.registros[tipo]) continue;
    for (int k = 0; k < total; ++k) {
      const Nota& n = notas[k];
      if (progresso) progresso(k, total, 0, int(n.itens.size()));
      if (n.Transporte() != (tipo == 4)) continue;
      const int antes = int(r.linhas.size());
      escrever(n, tipo);
      r.contagens[tipo] += int(r.linhas.size()) - antes;
      if (progresso) progresso(k + 1, total, int(n.itens.size()), int(n.itens.size()));
    }
  }
}
}  // namespace

Empresa LerEmpresa() {
  const TIni ini(Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe);
  const tRegCliDiv& d = RegCli.Diverso;
  auto ler = [&](const char* chave, const QString& reserva = {}) {
    return ini.ReadString(QStringLiteral("Emitente"), QLatin1String(chave), reserva).trimmed();
  };
  Empresa e;
  e.cnpj = ler("CNPJ");
  e.ie = ler("IE");
  e.razao = ler("RazaoSocial", RegCli.Cadastro[EmpresaAtual].Razao);
  e.cidade = ler("Cidade", d.cidade);
  e.uf = ler("UF", d.uf);
  e.fax = ler("Fax");
  e.logradouro = ler("Logradouro", d.Endereco);
  e.numero = ler("Numero", d.NumEndereco);
  e.complemento = ler("Complemento", d.complemento);
  e.bairro = ler("Bairro", d.bairro);
  e.cep = ler("Cep", d.cep);
  e.contato = d.ResRecEst;
  e.fone = ler("Fone", SomenteLetrasNumeros(e.fax));
  return e;
}

bool EmpresaCompleta(const Empresa& e) {
  return !e.uf.isEmpty() && !e.razao.isEmpty() && !e.cidade.isEmpty();
}

CodigosImposto GarantirImpostos() {
  const std::pair<const char*, const char*> impostos[] = {{"ICMS", "N"}, {"IPI", "C"}, {"ICMSSUB", "N"}};
  {
    TransacaoGuarda guarda;
    // One run at a time adds them: a second workstation waits here and then
    // finds the rows the first one wrote.
    ExecutarMeu(QStringLiteral("lock table imposto in share row exclusive mode"));
    for (const auto& [imp, ope] : impostos)
      ExecutarMeu(QStringLiteral("insert into imposto (imp, ope) select $1, $2 "
                                 "where not exists (select 1 from imposto where imp = $1)"),
                  {QLatin1String(imp), QLatin1String(ope)});
    guarda.Confirmar();
  }
  auto codigo = [](const char* imp) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select min(cod) from imposto where imp = $1"), {QLatin1String(imp)});
    return InteiroEm(r, 0, 0);
  };
  return {codigo("ICMS"), codigo("IPI"), codigo("ICMSSUB")};
}

Resultado Gerar(const Pedido& p, const Empresa& e, const CodigosImposto& c, const Progresso& progresso) {
  Resultado r;
  const std::vector<Nota> notas = LerNotas(p);
  r.notas = int(notas.size());
  r.linhas << Registro10(e, p.periodo) << Registro11(e);
  QList<int> produtos;
  PassarNotas(notas, p, c, r, produtos, progresso);
  if (p.registros[5]) {
    const QDate data(p.periodo.inicio.year() - 1, 12, 31);
    for (const auto& [cod, inventario] : LerInventario(data.year())) {
      r.linhas << Registro74(data, inventario, e);
      ++r.contagens[5];
      if (!produtos.contains(cod)) produtos << cod;
    }
  }
  if (p.registros[6])
    for (const Produto& m : LerProdutos(produtos)) {
      r.linhas << Registro75(p.periodo, m);
      ++r.contagens[6];
    }
  r.linhas << Registro90(e, r.contagens);
  std::sort(r.grade.begin(), r.grade.end(), [](const LinhaGrade& a, const LinhaGrade& b) { return a.cod < b.cod; });
  return r;
}

QString NomeArquivo(const QDate& fim) {
  static const char* const meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                      "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  return QStringLiteral("Sintegra_") + QString::fromUtf8(meses[fim.month() - 1]) + QLatin1Char('_') +
         QString::number(fim.year()) + QStringLiteral(".Txt");
}

bool GravarArquivo(const QString& caminho, const QStringList& linhas, QString& erro) {
  QByteArray conteudo;
  for (const QString& l : linhas) conteudo += l.toLatin1() + "\r\n";
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit()) {
    erro = arquivo.errorString();
    return false;
  }
  return true;
}

}  // namespace sintegra
