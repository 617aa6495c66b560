#include "sales/documents/impressao_documento.h"

#include <QFile>
#include <QHash>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <utility>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/tabela_por_codigo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/quebrar.h"
#include "foundation/texto/separadores.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/membro_documento.h"
#include "sales/documents/plano_documento.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kColSecaoDoc = 28, kColMarcaDoc = 29, kColTamanhosDoc = 30, kLarguraObsPadraoDoc = 10000;

bool ChaveGeralLigadaDoc(const char* chave) {
  return TIni(QStringLiteral("\\ini\\config.ini"))
             .ReadString(QStringLiteral("Geral"), QString::fromLatin1(chave), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

// The batch keys, for members whose items carry a batch.
struct OpcoesLoteDoc {
  bool ordenar = false, agrupar = false;
  bool Ligados() const { return ordenar || agrupar; }
};

OpcoesLoteDoc LerOpcoesLoteDoc(bool membroComLote) {
  if (!membroComLote) return {};
  return {ChaveGeralLigadaDoc("ImpPedSaiOrdLot"), ChaveGeralLigadaDoc("ImpPedSaiAgrLot")};
}

// A copy of the item grid whose references are "batch;reference", so that
// the pivot keeps the batches apart.
void ReferenciasComLoteDoc(const MembroDocumento& m, const QTableWidget* itens, QTableWidget* copia) {
  copia->setColumnCount(itens->columnCount());
  copia->setRowCount(itens->rowCount());
  for (int l = 0; l < itens->rowCount(); ++l)
    for (int c = 0; c < itens->columnCount(); ++c) DefinirCelula(copia, l, c, Celula(itens, l, c));
  for (int l = 0; l < itens->rowCount(); ++l) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(numlot, '') from %1 where cod = $1").arg(m.Itens), {Celula(itens, l, 0).toInt()});
    if (r.Linhas()) DefinirCelula(copia, l, 3, TextoEm(r, 0, 0) + u';' + Celula(itens, l, 3));
  }
}

// After the pivot: the batch to the group column, the reference back, and
// the batch's words out of the description.
void SepararLotesDoc(QTableWidget* g) {
  if (g->columnCount() < kColTamanhosDoc) g->setColumnCount(kColTamanhosDoc);
  for (int l = 0; l < g->rowCount(); ++l) {
    const QString ref = Celula(g, l, 3);
    const qsizetype ponto = ref.indexOf(u';');
    DefinirCelula(g, l, kColSecaoDoc, ponto < 0 ? QString() : ref.left(ponto));
    DefinirCelula(g, l, 3, ponto < 0 ? ref : ref.mid(ponto + 1));
    QString des = Celula(g, l, 4);
    const qsizetype lote = des.indexOf(QLatin1String(" Lote "));
    if (lote >= 0) {
      const qsizetype cr = des.indexOf(u'\r', lote);
      des.remove(lote, (cr < 0 ? des.size() : cr) - lote);
    }
    DefinirCelula(g, l, 4, des);
  }
}

// The header's observation in at most n lines of 70, trailing empty ones dropped.
QStringList ObservacaoCabecalhoDoc(const QString& texto, int n) {
  std::vector<QString> linhas(n);
  std::vector<QString*> destinos;
  std::vector<int> larguras(n, 70);
  for (QString& s : linhas) destinos.push_back(&s);
  QuebrarTexto(texto, destinos.data(), n, QString(), larguras.data());
  QStringList saida;
  for (const QString& s : linhas) saida << s.trimmed();
  while (!saida.isEmpty() && saida.last().isEmpty()) saida.removeLast();
  return saida;
}

QString CampoImpDoc(const TDataSet* t, const char* nome) {
  const TField* f = t ? t->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString() : QString();
}

// The data sets of one run, alive until it ends.
struct ConjuntosImpressaoDoc {
  std::unique_ptr<Tabela> cliente, cidade, vendedor, mercador;
  std::unique_ptr<Consulta> centroCusto;
  QList<TDataSet*> lista;
};

ConjuntosImpressaoDoc AbrirConjuntosDoc(TDataSet* p) {
  ConjuntosImpressaoDoc c;
  c.cliente = AbrirTabelaPorCodigo(QStringLiteral("cliente"), CampoImpDoc(p, "CodCli"));
  c.cidade = AbrirTabelaPorCodigo(QStringLiteral("cidade"), c.cliente->IsEmpty() ? QString() : CampoImpDoc(c.cliente.get(), "codcid"));
  c.vendedor = AbrirTabelaPorCodigo(QStringLiteral("vendedor"), CampoImpDoc(p, "CodVen"));
  c.mercador = std::make_unique<Tabela>();
  c.mercador->SetConnection(Conexao);
  c.mercador->SetTableName(QStringLiteral("mercador"));
  c.mercador->Open();
  c.lista << p << c.cliente.get() << c.cidade.get() << c.vendedor.get() << c.mercador.get();
  if (p->FindField(QStringLiteral("CodCenCus"))) {
    const QString cod = CampoImpDoc(p, "CodCenCus").trimmed();
    c.centroCusto = std::make_unique<Consulta>();
    c.centroCusto->SetConnection(Conexao);
    c.centroCusto->SQL << QStringLiteral("select * from cencus ")
                       << QStringLiteral("left join cidade on cidade.cod=cencus.codcid ")
                       << QStringLiteral("where cencus.cod=") + QString::number(cod.isEmpty() ? -1 : cod.toLongLong());
    c.centroCusto->Open();
    c.lista << c.centroCusto.get();
  }
  return c;
}

// The start and end bands' pairs: plan, terms, totals and transport.
void ParesIniciaisDoc(const DadosImpressaoDocumento& d, QStringList& nomes, QStringList& valores) {
  const int cod = CampoImpDoc(d.cabecalho, "cod").toInt();
  const std::vector<ParcelaDocumento> plano = LerPlanoDocumento(*d.membro, cod);
  if (plano.empty()) nomes << QStringLiteral("Ven001"), valores << QStringLiteral("Pgto à vista");
  for (int i = 0; i < int(plano.size()); ++i) {
    const QString n = QString::number(i + 1).rightJustified(3, u'0');
    nomes << QStringLiteral("Ven") + n << QStringLiteral("ValPar") + n;
    valores << plano[i].Dat.toString(QStringLiteral("dd/MM/yyyy")) << FormatarValorItem(QStringLiteral("%13n"), plano[i].Val);
  }
  if (!plano.empty()) nomes << QString(), valores << QString();
  nomes << QStringLiteral("DesConPag") << QStringLiteral("totqua") << QStringLiteral("valliq") << QStringLiteral("ValTot");
  valores << d.condicao << Celula(d.totais, 0, 6) << Celula(d.totais, 0, 8) << Celula(d.totais, 0, 8);
  if (!d.transporte || !VerificarPermissao(QStringLiteral("ImpDadTra"), QStringLiteral("CadPedSai"))) return;
  const ResultadoPg tra = ExecutarMeu(
      QStringLiteral("select coalesce(t.sitfre::text, ''), f.raz from traped t left join forneced f on f.cod = t.codtra "
                     "where t.codped = $1 limit 1"),
      {cod});
  if (tra.Linhas() == 0) return;
  nomes << QStringLiteral("SitFre");
  valores << (TextoEm(tra, 0, 0).trimmed() == QLatin1String("1") ? QStringLiteral("Emitente") : QStringLiteral("Destinatário"));
  if (!tra.Nulo(0, 1)) nomes << QStringLiteral("Tra"), valores << TextoEm(tra, 0, 1);
}

struct SecaoDoc {
  QString codigo, nome, marca;
};

// Section of each product reference of the grid.
QHash<QString, SecaoDoc> SecoesPorReferenciaDoc(const QTableWidget* g) {
  QHash<QString, SecaoDoc> secoes;
  for (int l = 0; l < g->rowCount(); ++l) {
    const QString ref = Celula(g, l, 3);
    if (secoes.contains(ref)) continue;
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(m.codsecmer::text, ''), coalesce(s.secmer, ''), coalesce(ma.mar, '') "
                       "from mercador m left join secmer s on s.cod = m.codsecmer "
                       "left join marca ma on ma.cod = m.codmar where m.codbar = $1 order by m.cod limit 1"),
        {ref});
    secoes.insert(ref, r.Linhas() ? SecaoDoc{TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2)} : SecaoDoc{});
  }
  return secoes;
}

// Rows sorted (stable, ascending) by the texts of two columns.
void OrdenarGradeDoc(QTableWidget* g, int c1, int c2) {
  CopiaGrade copia = CopiarGrade(g);
  std::stable_sort(copia.linhas.begin(), copia.linhas.end(), [&](const QStringList& a, const QStringList& b) {
    const int cmp = QString::compare(a.value(c1), b.value(c1));
    return cmp != 0 ? cmp < 0 : QString::compare(a.value(c2), b.value(c2)) < 0;
  });
  for (int l = 0; l < int(copia.linhas.size()); ++l)
    for (int c = 0; c < g->columnCount(); ++c) DefinirCelula(g, l, c, copia.linhas[l].value(c));
}

// The item rows, with section headers and totals when grouping.
class ItensImpressaoDoc {
public:
  ItensImpressaoDoc(tRelSof1& motor, QTableWidget* g, int largura, const OpcoesLoteDoc& lotes, bool todas)
      : m_(motor), g_(g), largura_(largura), lotes_(lotes), todas_(todas) {}

  void Imprimir() {
    const QHash<QString, SecaoDoc> secoes = SecoesPorReferenciaDoc(g_);
    const bool secoesLigadas = ChaveGeralLigadaDoc("ImpPedSaiOrdSecMer");
    if (g_->columnCount() < kColTamanhosDoc) g_->setColumnCount(kColTamanhosDoc);
    for (int l = 0; l < g_->rowCount(); ++l) {
      // Without sections, a batch print keeps the batch in the group column.
      if (secoesLigadas || !lotes_.Ligados()) DefinirCelula(g_, l, kColSecaoDoc, secoes.value(Celula(g_, l, 3)).nome);
      DefinirCelula(g_, l, kColMarcaDoc, secoes.value(Celula(g_, l, 3)).marca);
    }
    const bool grupos = secoesLigadas || lotes_.Ligados();
    if (secoesLigadas || lotes_.ordenar)
      OrdenarGradeDoc(g_, kColSecaoDoc, VerificarPermissao(QStringLiteral("OrdIteMer"), QStringLiteral("CadPedSai")) ? 4 : 3);
    const bool todas = todas_ || VerificarPermissao(QStringLiteral("ImpRefQuaZer"), QStringLiteral("CadPed"));
    const bool novo = QFile::exists(ResolverCaminho(QStringLiteral("\\Novo.txt")));
    Decimal soma;
    for (int l = 0; l < g_->rowCount(); ++l) {
      if (!todas && ConverterMoeda(Cel(l, 6)) == Decimal()) continue;
      const auto [mer, des] = DividirDescricaoDoc(Cel(l, 4));
      if (grupos && (l == 0 || Cel(l, kColSecaoDoc) != Cel(l - 1, kColSecaoDoc))) {
        soma = Decimal();
        if (ConverterMoeda(Cel(l, 7)) == Decimal() && novo) {
          m_.ImpArray({QStringLiteral("des")}, {des}, m_.pCabNiv1);
          continue;
        }
        m_.ImpArray({QStringLiteral("secmer")}, {Cel(l, kColSecaoDoc)}, m_.pCabNiv1);
      }
      soma += ConverterMoeda(Cel(l, 8));
      const SecaoDoc secao = secoes.value(Cel(l, 3));
      m_.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaPed", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus",
                   "PesLiq", "PesBru", "CodPad", "Pad", "Tam", "tamanhos", "CodSecMer", "SecMer", "mar"},
                  {Cel(l, 3), mer, des, Cel(l, 5), Cel(l, 21), Cel(l, 6), Cel(l, 7), Cel(l, 8), Cel(l, 9), Cel(l, 10),
                   Cel(l, 11), Cel(l, 13), Cel(l, 14), Cel(l, 16), Cel(l, 17), Cel(l, 15), TamanhosLinhaDoc(g_, l),
                   secao.codigo, secao.nome, Cel(l, kColMarcaDoc)},
                  m_.pNiv1);
      for (const QString& linha : LinhasObservacaoDoc(des, largura_)) m_.ImpArray({QStringLiteral("Des")}, {linha}, m_.pNiv2);
      if (grupos && (l == g_->rowCount() - 1 || Cel(l + 1, kColSecaoDoc) != Cel(l, kColSecaoDoc)))
        m_.ImpArray({QStringLiteral("SomValSecMer")}, {soma.TextoSimples().replace(u'.', SeparadorDecimalAtual())}, m_.pRodNiv1);
    }
  }

private:
  QString Cel(int l, int c) const { return Celula(g_, l, c); }
  tRelSof1& m_;
  QTableWidget* g_;
  int largura_;
  OpcoesLoteDoc lotes_;
  bool todas_;
};

}  // namespace

// Name and observation: the description split at its first carriage return.
std::pair<QString, QString> DividirDescricaoDoc(const QString& texto) {
  const qsizetype cr = texto.indexOf(u'\r');
  if (cr < 0) return {texto, QString()};
  return {texto.left(cr), texto.mid(cr + 1)};
}

QString TamanhosTitulosDoc(const QTableWidget* g) {
  QString s;
  for (int c = kColTamanhosDoc; c < g->columnCount(); ++c) s += Titulo(g, c).trimmed().rightJustified(5);
  return s;
}

QString TamanhosLinhaDoc(const QTableWidget* g, int l) {
  QString s;
  for (int c = kColTamanhosDoc; c < g->columnCount(); ++c) {
    const long long q = qRound64(ConverterReal(Celula(g, l, c)));
    s += (q == 0 ? QString() : QString::number(q)).rightJustified(5);
  }
  return s;
}

// The observation's lines, each at most largura wide; a line break at the
// start of what is left gives an empty line.
QStringList LinhasObservacaoDoc(QString texto, int largura) {
  QStringList linhas;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  texto.replace(u'\n', QStringLiteral("\r\n"));
  while (!texto.isEmpty()) {
    if (texto.startsWith(QStringLiteral("\r\n"))) {
      linhas << QString();
      texto = texto.mid(2);
      continue;
    }
    QString linha;
    QString* destino[] = {&linha};
    QuebrarTexto(texto, destino, 1, QString(), &largura);
    qsizetype usado = std::min<qsizetype>(linha.trimmed().isEmpty() ? largura : linha.size(), texto.size());
    const qsizetype quebra = texto.left(usado).indexOf(QStringLiteral("\r\n"));
    if (quebra >= 0) usado = quebra;
    linhas << texto.left(usado).trimmed();
    texto = texto.mid(usado);
    if (texto.startsWith(QStringLiteral("\r\n"))) texto = texto.mid(2);
  }
  return linhas;
}

ValoresInteirosDoc LerValoresInteirosDoc(const MembroDocumento& m, const QTableWidget* itens) {
  QHash<int, std::pair<Decimal, Decimal>> lidos;
  QList<int> codigos;
  for (int l = 0; l < itens->rowCount(); ++l) {
    bool ok = false;
    const int cod = Celula(itens, l, 0).trimmed().toInt(&ok);
    if (ok) codigos << cod;
  }
  // As the grid reads them: an empty value is 0.
  const auto campo = [](const QString& nome) {
    return nome.isEmpty() ? QStringLiteral("0") : QStringLiteral("coalesce(i.%1, 0)").arg(nome);
  };
  if (!codigos.isEmpty() && !m.Itens.isEmpty()) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select i.cod, %2, %3 from %1 i where i.cod = any($1::integer[])")
                                          .arg(m.Itens, campo(m.ValorItem), campo(m.CustoItem)),
                                      {VetorPg(codigos)});
    for (int i = 0; i < r.Linhas(); ++i) lidos.insert(InteiroEm(r, i, 0), {DecimalEm(r, i, 1), DecimalEm(r, i, 2)});
  }
  ValoresInteirosDoc v;
  for (int l = 0; l < itens->rowCount(); ++l) {
    const auto achado = lidos.constFind(Celula(itens, l, 0).trimmed().toInt());
    const bool tem = achado != lidos.cend();
    // A column the form leaves empty stays empty.
    const QString valor = Celula(itens, l, 7), custo = Celula(itens, l, 10);
    v.valores.push_back(tem && !m.ValorItem.isEmpty() && !valor.trimmed().isEmpty() ? achado->first
                                                                                      : ConverterMoeda(valor));
    v.custos.push_back(tem && !m.CustoItem.isEmpty() && !custo.trimmed().isEmpty() ? achado->second
                                                                                     : ConverterMoeda(custo));
  }
  return v;
}

ValoresInteirosDoc LerValoresInteirosItens(const QString& tabela, bool comCusto, const QTableWidget* itens) {
  MembroDocumento m;
  m.Itens = tabela;
  if (!comCusto) m.CustoItem.clear();
  return LerValoresInteirosDoc(m, itens);
}

void MontarGradeImpressaoDocumento(const QTableWidget* itens, QTableWidget* trabalho, const ValoresInteirosDoc* inteiros) {
  if (OpcaoInstalacaoLigada(QStringLiteral("PedidoSemGradeTamanhos"))) {
    trabalho->clear();
    trabalho->setColumnCount(std::max(itens->columnCount(), kColTamanhosDoc));
    trabalho->setRowCount(itens->rowCount());
    for (int l = 0; l < itens->rowCount(); ++l)
      for (int c = 0; c < itens->columnCount(); ++c) DefinirCelula(trabalho, l, c, Celula(itens, l, c));
    return;
  }
  if (inteiros)
    GerarGradeTamanhosValoresInteiros(itens, inteiros->valores, inteiros->custos, trabalho, false, 3, 16,
                                      kColTamanhosDoc, 15, 6, 7, 10, 8, 11);
  else
    GerarGradeTamanhos(itens, trabalho, false, 3, 16, kColTamanhosDoc, 15, 6, 7, 10, 8, 11);
  if (trabalho->columnCount() < kColTamanhosDoc) trabalho->setColumnCount(kColTamanhosDoc);
  // The ordered quantity (column 21) adds up over the same rows: the same
  // pivot over it gives each row's sum.
  QTableWidget pedidas;
  GerarGradeTamanhos(itens, &pedidas, false, 3, 16, kColTamanhosDoc, 15, 21, 7, 10, 8, 11);
  for (int l = 0; l < trabalho->rowCount() && l < pedidas.rowCount(); ++l)
    DefinirCelula(trabalho, l, 21, Celula(&pedidas, l, 21));
}

int LarguraObservacaoLayout(tRelSof1& motor) {
  TIni& layout = motor.Layout();
  for (const QString& secao : layout.ReadSections()) {
    const QString legenda = layout.ReadString(secao, QStringLiteral("Caption"), QString()).toUpper();
    if (!legenda.startsWith(QLatin1String("<<DES")) || !legenda.contains(QLatin1String("SILABA"))) continue;
    const QString resto = legenda.mid(legenda.indexOf(QLatin1String("SILABA")) + 7);
    return resto.section(u',', 0, 0).trimmed().toInt();
  }
  return 0;
}

void ImprimirDocumento(tRelSof1& motor, const DadosImpressaoDocumento& d, bool visualizar) {
  const OpcoesLoteDoc lotes = LerOpcoesLoteDoc(d.lotes && d.membro->Lote);
  QTableWidget comLotes;
  if (lotes.Ligados()) ReferenciasComLoteDoc(*d.membro, d.itens, &comLotes);
  const ValoresInteirosDoc inteiros = LerValoresInteirosDoc(*d.membro, d.itens);
  MontarGradeImpressaoDocumento(lotes.Ligados() ? &comLotes : d.itens, d.trabalho, &inteiros);
  if (lotes.Ligados()) SepararLotesDoc(d.trabalho);
  ConjuntosImpressaoDoc conjuntos = AbrirConjuntosDoc(d.cabecalho);
  QStringList nomes, valores;
  ParesIniciaisDoc(d, nomes, valores);
  motor.NadaAutomatico = true;
  motor.ImprimeCabecalho(visualizar, conjuntos.lista, {}, {});
  motor.ImpArray(nomes, valores, motor.pIniRel);
  motor.NadaAutomatico = false;
  motor.ImpArray({QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(d.trabalho)}, motor.pCabPag);
  const int largura = LarguraObservacaoLayout(motor);
  ItensImpressaoDoc(motor, d.trabalho, largura > 0 ? largura : kLarguraObsPadraoDoc, lotes, d.todasAsLinhas).Imprimir();
  if (d.linhasObservacao > 0) {
    for (const QString& linha : ObservacaoCabecalhoDoc(CampoImpDoc(d.cabecalho, "obs"), d.linhasObservacao))
      motor.ImpArray({QStringLiteral("obs")}, {linha}, motor.pNiv3);
  } else {
    motor.ImpArray({}, {}, motor.pNiv3);
  }
  motor.ImpArray(nomes, valores, motor.pFinRel);
  motor.finalizar(true);
}
