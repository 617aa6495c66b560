#include "inventory/counts/balanco.h"

#include <QApplication>
#include <QStringList>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString kErroInserir = QStringLiteral("Erro ao inserir item de balanço");
const QString kErroConcluir = QStringLiteral("Erro ao Concluir Balanço");

struct DescricaoFiltro {
  CampoFiltro campo;
  const char* legenda;
  const char* tabela;
  const char* coluna;       // in mercador
  const char* descricao;    // the name column of the filter's table
  const char* porUm;        // refusal of a list ("Sub-Seção por Sub-Seção"); empty: lists allowed
};

const DescricaoFiltro kFiltros[] = {
    {CampoFiltro::Secao, "Seção:", "secmer", "codsecmer", "secmer", ""},
    {CampoFiltro::SubSecao, "Sub-Seção:", "subsecmer", "codsubsecmer", "subsecmer", "Sub-Seção por Sub-Seção"},
    {CampoFiltro::Estacao, "Estação:", "estmer", "codestmer", "estmer", "Estação por Estação"},
    {CampoFiltro::Genero, "Gênero:", "genmer", "codgenmer", "genmer", "Gênero por Gênero"},
    {CampoFiltro::Colecao, "Coleção:", "colmer", "codcolmer", "colmer", "Coleção por Coleção"},
};

const DescricaoFiltro& Descricao(CampoFiltro campo) { return kFiltros[static_cast<int>(campo)]; }

SinalLeitura& Sinal() {
  static SinalLeitura sinal = [] { QApplication::beep(); };
  return sinal;
}

QString DataTexto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The view of Bal this workstation has: the current company's counts when
// counts are kept per company.
QString CondicaoEmpresa(const QString& tabela) {
  return BalancoPorEmpresa() ? tabela + QStringLiteral(".codcat = ") + QString::number(CategoriaAtual)
                             : QStringLiteral("true");
}

// The count's Con under its row lock: -1 when the count is gone.
int ConcluidoSobBloqueio(int codBal, QDate* datCon = nullptr) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(con, 0), datcon from bal where cod = $1 for update"), {codBal});
  if (r.Linhas() == 0) return -1;
  if (datCon) *datCon = r.Nulo(0, 1) ? QDate() : QDate::fromString(r.Texto(0, 1), Qt::ISODate);
  return InteiroEm(r, 0, 0);
}

// A refusal decided inside a transaction, told once it has rolled back.
struct Recusa {
  QString titulo, texto;
  int figura = 1;
};

void ContarRecusaBalanco(const Recusa& r) { ExibirMensagem(r.titulo, r.texto, r.figura, 1); }

}  // namespace

bool FiltroBalanco::Parcial() const {
  return !(secoes.isEmpty() && subSecao.isEmpty() && estacao.isEmpty() && genero.isEmpty() && colecao.isEmpty());
}

QString FiltroBalanco::Chave() const {
  if (!Parcial()) return {};
  return QStringList{secoes, subSecao, estacao, genero, colecao}.join(u';');
}

FiltroBalanco FiltroBalanco::DaChave(const QString& chave) {
  const QStringList p = chave.split(u';');
  const auto parte = [&](int i) { return i < p.size() ? p[i].trimmed() : QString(); };
  return {parte(0), parte(1), parte(2), parte(3), parte(4)};
}

FiltroBalanco FiltroBalanco::Lido() { return DaChave(LerTabelaConfig(QStringLiteral("BalPar"), QString())); }

QString LegendaFiltro(CampoFiltro campo) { return QString::fromUtf8(Descricao(campo).legenda); }
QString TabelaFiltro(CampoFiltro campo) { return QString::fromLatin1(Descricao(campo).tabela); }
QString ColunaFiltro(CampoFiltro campo) { return QString::fromLatin1(Descricao(campo).coluna); }

QString TextoFiltro(const FiltroBalanco& f, CampoFiltro campo) {
  switch (campo) {
    case CampoFiltro::Secao: return f.secoes;
    case CampoFiltro::SubSecao: return f.subSecao;
    case CampoFiltro::Estacao: return f.estacao;
    case CampoFiltro::Genero: return f.genero;
    case CampoFiltro::Colecao: return f.colecao;
  }
  return {};
}

bool CampoFiltroExiste(CampoFiltro campo) {
  return ExisteColuna(QStringLiteral("mercador"), ColunaFiltro(campo)) && ExisteTabela(TabelaFiltro(campo));
}

bool ValidarInicioBalanco(bool parcial, const FiltroBalanco& filtro) {
  if (!parcial) return true;
  if (!filtro.Parcial()) {
    ExibirMensagem(QStringLiteral("Balanço Parcial"),
                   QStringLiteral("É necessário informar pelos menos uma seção ou sub-seção ou uma estação ou um "
                                  "gênero para fazer um Balanço parcial"),
                   4, 1);
    return false;
  }
  for (const DescricaoFiltro& d : kFiltros) {
    if (!*d.porUm || !TextoFiltro(filtro, d.campo).contains(u',')) continue;
    ExibirMensagem(kErroInserir,
                   QStringLiteral("Balanço parcial. Quando parcial deve-se fazer ") + QString::fromUtf8(d.porUm), 1, 1);
    return false;
  }
  return true;
}

bool BalancoPorEmpresa() { return EmpresaEscolhidaAoEntrar; }

BalancoAtual LerBalancoAtual() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, datini, datcon, coalesce(con, 0), coalesce(codcat, 0) "
                                                   "from bal where ") +
                                    CondicaoEmpresa(QStringLiteral("bal")) +
                                    QStringLiteral(" order by cod desc limit 1"));
  BalancoAtual b;
  if (r.Linhas() == 0) return b;
  const auto data = [&](int c) { return r.Nulo(0, c) ? QDate() : QDate::fromString(r.Texto(0, c), Qt::ISODate); };
  b.cod = InteiroEm(r, 0, 0);
  b.datIni = data(1);
  b.datCon = data(2);
  b.concluido = InteiroEm(r, 0, 3) == 1;
  b.codCat = InteiroEm(r, 0, 4);
  return b;
}

int ReiniciarBalanco(const FiltroBalanco& filtro) {
  TransacaoGuarda t;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into bal (datini, con, codcat) values ($1, 0, $2) returning cod"),
      {Relogio::Hoje(), BalancoPorEmpresa() ? QVariant(CategoriaAtual) : QVariant()});
  GravarTabelaConfig(QStringLiteral("ConBal"), QString());
  GravarTabelaConfig(QStringLiteral("BalPar"), filtro.Chave());
  t.Confirmar();
  return InteiroEm(r, 0, 0);
}

void DescartarBalanco(int codBal) {
  TransacaoGuarda t;
  ExecutarMeu(QStringLiteral("delete from itebal where codbal = $1"), {codBal});
  ExecutarMeu(QStringLiteral("delete from bal where cod = $1"), {codBal});
  t.Confirmar();
}

bool TemLeituras(int codBal) {
  return ExecutarMeu(QStringLiteral("select 1 from itebal where codbal = $1 limit 1"), {codBal}).Linhas() > 0;
}

QDate UltimaLeitura(int codBal) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select max(dat) from itebal where codbal = $1"), {codBal});
  return r.Nulo(0, 0) ? QDate() : QDate::fromString(r.Texto(0, 0), Qt::ISODate);
}

QString LerConBal() { return LerTabelaConfig(QStringLiteral("ConBal"), QString()); }
void EsvaziarConBal() { GravarTabelaConfig(QStringLiteral("ConBal"), QString()); }

QString TextoBalancoConcluido(const QDate& datCon, bool comDica) {
  QString t = QStringLiteral("Esse balanco já foi concluído dia ") + DataTexto(datCon) +
              QStringLiteral(". Não pode alterá-lo");
  if (comDica) t += QStringLiteral(".|Se for fazer novo balanço clique em Manutenção > Iniciar Novo Balanço");
  return t;
}

bool ValidaFiltro(int codMer, CampoFiltro campo, const QString& filtro) {
  if (filtro.trimmed().isEmpty()) return true;
  const DescricaoFiltro& d = Descricao(campo);
  const QString coluna = QString::fromLatin1(d.coluna);
  if (!ExisteColuna(QStringLiteral("mercador"), coluna)) return true;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codbar, mer, coalesce(") + coluna +
          QStringLiteral(" = any($2::integer[]), false) from mercador where cod = $1"),
      {codMer, VetorInteirosDigitados(filtro)});
  if (r.Linhas() == 0 || r.Texto(0, 2) == QLatin1String("t")) return true;
  QString nome;
  if (!filtro.contains(u',') && ExisteTabela(QString::fromLatin1(d.tabela))) {
    const ResultadoPg n = ExecutarMeu(QStringLiteral("select ") + QString::fromLatin1(d.descricao) +
                                          QStringLiteral(" from ") + QString::fromLatin1(d.tabela) +
                                          QStringLiteral(" where cod = $1"),
                                      {filtro.trimmed().toInt()});
    if (n.Linhas() > 0) nome = TextoEm(n, 0, 0);
  }
  ExibirMensagem(kErroConcluir,
                 QStringLiteral("Item ") + TextoEm(r, 0, 0) + u' ' + TextoEm(r, 0, 1) + QStringLiteral(" não é da ") +
                     QString::fromUtf8(d.legenda) + u' ' + nome,
                 1, 1);
  return false;
}

ResolucaoCodigo ProcurarCodigos(const QString& codigo) {
  bool inteiro = false;
  const int interno = codigo.size() == 6 ? codigo.toInt(&inteiro) : 0;
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool porReferencia = !empresa.CadMer_Tamanho && !empresa.CadMer_Padrao;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select (select min(cod) from mercador where $1::boolean and cod = $2), "
                     "(select min(cod) from mercador where $3::boolean and codbar = $4), "
                     "exists (select 1 from mercodbar where codbar = $4), "
                     "(select min(m.cod) from mercodbar c join mercador m on m.cod = c.codmer where c.codbar = $4)"),
      {inteiro, interno, porReferencia, codigo});
  ResolucaoCodigo res;
  int produto = 0;
  for (int c : {0, 1})
    if (!r.Nulo(0, c)) ++res.achados, produto = InteiroEm(r, 0, c);
  if (r.Texto(0, 2) == QLatin1String("t")) {
    ++res.achados;
    if (!r.Nulo(0, 3)) produto = InteiroEm(r, 0, 3);
  }
  if (res.achados == 1) res.codMer = produto;
  return res;
}

LeituraBalanco InserirItem(int codBal, const FiltroBalanco& filtro, const QString& setor, const QString& codigo,
                           const Decimal& quantidade, const QDate& data, const QTime& hora) {
  LeituraBalanco leitura;
  bool inteiro = false;
  const int interno = codigo.size() == 6 ? codigo.toInt(&inteiro) : 0;
  if (inteiro && filtro.Parcial() &&
      ExecutarMeu(QStringLiteral("select 1 from mercador where cod = $1"), {interno}).Linhas() > 0)
    for (const DescricaoFiltro& d : kFiltros)
      if (!ValidaFiltro(interno, d.campo, TextoFiltro(filtro, d.campo))) return leitura;
  Recusa recusa;
  ResolucaoCodigo res;
  {
    TransacaoGuarda t;
    QDate datCon;
    const int con = ConcluidoSobBloqueio(codBal, &datCon);
    if (con != 0) {
      recusa = {kErroInserir, con < 0 ? QStringLiteral("Balanço não encontrado.")
                                      : TextoBalancoConcluido(datCon, true)};
    } else {
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("insert into itebal (setbal, codbal, codbar, hor, dat, qua) values ($1, $2, $3, $4, $5, $6) "
                         "returning cod"),
          {setor, codBal, codigo, hora, data, QVariant::fromValue(quantidade.Arredondar(4))});
      leitura.armazenada = true;
      leitura.cod = InteiroEm(r, 0, 0);
      res = ProcurarCodigos(codigo);
      if (res.achados == 0)
        ExecutarMeu(QStringLiteral("delete from itebal where cod = $1"), {leitura.cod});
      else if (res.codMer)
        ExecutarMeu(QStringLiteral("update itebal set codmer = $2 where cod = $1"), {leitura.cod, res.codMer});
      t.Confirmar();
    }
  }
  if (!recusa.texto.isEmpty()) {
    ContarRecusaBalanco(recusa);
    return leitura;
  }
  leitura.ficou = res.achados > 0;
  leitura.codMer = res.codMer;
  if (res.achados > 1)
    ExibirMensagem(QStringLiteral("Mercadoria em duplicidade"),
                   QStringLiteral("O código lido no balanço: ") + codigo +
                       QStringLiteral(" foi encontrado para mais de uma mercadoria"),
                   4, 1);
  else if (res.codMer)
    DarSinalLeitura();
  return leitura;
}

bool ExcluirLeitura(int codBal, int codItem) {
  Recusa recusa;
  {
    TransacaoGuarda t;
    QDate datCon;
    if (ConcluidoSobBloqueio(codBal, &datCon) == 1) {
      recusa = {QStringLiteral("Erro ao excluir item do balanço"), TextoBalancoConcluido(datCon, true)};
    } else {
      ExecutarMeu(QStringLiteral("delete from itebal where cod = $1 and codbal = $2"), {codItem, codBal});
      t.Confirmar();
    }
  }
  if (recusa.texto.isEmpty()) return true;
  ContarRecusaBalanco(recusa);
  return false;
}

Decimal TotalPecas(int codBal) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select sum(qua) from itebal where codbal = $1"), {codBal}), 0, 0);
}

Decimal TotalPecasSetor(int codBal, const QString& setor) {
  return DecimalEm(
      ExecutarMeu(QStringLiteral("select sum(qua) from itebal where codbal = $1 and coalesce(setbal, '') = $2"),
                  {codBal, setor}),
      0, 0);
}

void DarSinalLeitura() {
  if (Sinal()) Sinal()();
}

SinalLeitura DefinirSinalLeitura(SinalLeitura sinal) {
  SinalLeitura anterior = std::move(Sinal());
  Sinal() = std::move(sinal);
  return anterior;
}
