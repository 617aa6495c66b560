#include "sales/order/impressao_venda.h"

#include <algorithm>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "sales/documents/impressao_documento.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/tabela_por_codigo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/quebrar.h"
#include "reports/engine/objetos.h"
#include "reports/engine/rsof1.h"
#include "sales/order/grade_impressao_venda.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/troca_impressao_venda.h"
#include "sales/order/valores_impressao_venda.h"

namespace {

constexpr int kLarguraSilabaPadrao = 10000;

// What the layout itself asks of the sale: colour mode (a "<<PADMER>>" or
// "<<CODPADMER>>" label in pNiv2) and the width of the extra description's
// lines (the first "<<DES...SILABA,n,..." label).
struct MarcasLayoutVenda {
  bool modoCor = false;
  int largura = kLarguraSilabaPadrao;
};

MarcasLayoutVenda LerMarcasLayoutVenda(const tRelSof1& motor) {
  MarcasLayoutVenda m;
  bool larguraAchada = false;
  for (TFaixa* faixa : motor.Faixas()) {
    for (QWidget* objeto : faixa->Objetos()) {
      const auto* rotulo = qobject_cast<tLabelSof*>(objeto);
      if (!rotulo) continue;
      const QString comando = rotulo->Comando().trimmed().toUpper();
      if (faixa == motor.pNiv2 && (comando == QLatin1String("<<PADMER>>") || comando == QLatin1String("<<CODPADMER>>")))
        m.modoCor = true;
      if (!larguraAchada && comando.startsWith(QLatin1String("<<DES")) && comando.contains(QLatin1String("SILABA"))) {
        larguraAchada = true;
        const QString resto = comando.mid(comando.indexOf(QLatin1String("SILABA,")) + 7);
        bool ok = false;
        const int n = resto.section(u',', 0, 0).trimmed().toInt(&ok);
        if (ok && n > 0 && comando.contains(QLatin1String("SILABA,"))) m.largura = n;
      }
    }
  }
  return m;
}

// Name and extra description: the text split at its first line end.
std::pair<QString, QString> DividirDescricaoVenda(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const qsizetype quebra = t.indexOf(u'\n');
  if (quebra < 0) return {t, QString()};
  return {t.left(quebra), t.mid(quebra + 1)};
}

QString TamanhosTitulosVenda(const QTableWidget* grade) {
  QString s;
  for (int c = kColunaTamanhosImpressao; c < grade->columnCount(); ++c) s += Titulo(grade, c).rightJustified(5);
  return s;
}

QString TamanhosLinhaVenda(const QTableWidget* grade, int l) {
  QString s;
  for (int c = kColunaTamanhosImpressao; c < grade->columnCount(); ++c) {
    const QString cel = Celula(grade, l, c).trimmed();
    s += (cel.isEmpty() ? QString() : QString::number(qRound64(ConverterReal(cel)))).rightJustified(5);
  }
  return s;
}

// The lines of the extra description, each at most largura wide.
QStringList LinhasDescricaoVenda(QString texto, int largura) {
  QStringList linhas;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
  while (!texto.trimmed().isEmpty()) {
    QString linha;
    QString* destino[] = {&linha};
    QuebrarTexto(texto, destino, 1, QString(), &largura);
    qsizetype usado = linha.size();
    if (usado == 0) usado = std::min<qsizetype>(largura, texto.size());
    linhas << texto.left(usado).trimmed();
    texto = texto.mid(usado);
    if (texto.startsWith(QStringLiteral("\r\n"))) texto = texto.mid(2);
  }
  return linhas;
}

struct SecaoProdutoVenda {
  QString codigo, nome;
};

SecaoProdutoVenda SecaoDoProdutoVenda(const QString& codMer) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codsecmer::text, ''), coalesce(s.secmer, '') from mercador m "
                     "left join secmer s on s.cod = m.codsecmer where m.cod = $1"),
      {codMer.trimmed().toLongLong()});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0), TextoEm(r, 0, 1)};
}

// The data sets of a run, alive until it ends.
struct ConjuntosImpressaoVenda {
  std::unique_ptr<Tabela> cliente, cidade, mercador;
  std::unique_ptr<Consulta> centroCusto;
  QList<TDataSet*> lista;
};

QString CampoVenda(const TDataSet* venda, const char* nome) {
  const TField* f = venda ? venda->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString() : QString();
}

bool TabelaTemCampoVenda(const QString& tabela, const QString& campo) {
  const auto info = LerTabela(*Conexao, tabela);
  if (!info) return false;
  for (const ColunaCatalogo& c : info->colunas)
    if (c.nome == campo) return true;
  return false;
}

ConjuntosImpressaoVenda AbrirConjuntosVenda(const DadosImpressaoVenda& d) {
  ConjuntosImpressaoVenda c;
  c.lista << d.venda;
  c.cliente = AbrirTabelaPorCodigo(QStringLiteral("cliente"), CampoVenda(d.venda, "CodCli"));
  const TField* codCid = c.cliente->FindField(QStringLiteral("codcid"));
  c.cidade = AbrirTabelaPorCodigo(QStringLiteral("cidade"), codCid && !c.cliente->IsEmpty() ? codCid->AsString() : QString());
  c.lista << c.cliente.get() << c.cidade.get();
  if (d.maoObra) c.lista << d.maoObra;
  c.mercador = std::make_unique<Tabela>();
  c.mercador->SetConnection(Conexao);
  c.mercador->SetTableName(QStringLiteral("mercador"));
  c.mercador->Open();
  c.lista << c.mercador.get();
  if (d.venda && d.venda->FindField(QStringLiteral("CodCenCus"))) {
    const QString cod = CampoVenda(d.venda, "CodCenCus").trimmed();
    c.centroCusto = std::make_unique<Consulta>();
    c.centroCusto->SetConnection(Conexao);
    const bool cidade = TabelaTemCampoVenda(QStringLiteral("cencus"), QStringLiteral("codcid"));
    c.centroCusto->SQL << QStringLiteral("select * from cencus ")
                       << (cidade ? QStringLiteral("left join cidade on cidade.cod=cencus.codcid ") : QString())
                       << QStringLiteral("where cencus.cod=") + QString::number(cod.isEmpty() ? -1 : cod.toLongLong());
    c.centroCusto->Open();
    c.lista << c.centroCusto.get();
  }
  return c;
}

// The layout's file name, whichever separator its path uses.
QString NomeArquivoLayoutVenda(const QString& caminho) {
  return caminho.mid(std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\')) + 1);
}

// The heading of a part of a sale with an exchange, from the layout; a
// missing key is written with the hint that tells how to change it.
QString TextoTrocaLayout(tRelSof1& motor, const QString& chave) {
  TIni& layout = motor.Layout();
  const QString secao = QStringLiteral("Configuracoes");
  const QString ausente = QStringLiteral("\x01");
  QString texto = layout.ReadString(secao, chave, ausente);
  if (texto == ausente) {
    texto = QStringLiteral("Altere essa linha em configuracoes.") + chave +
            QStringLiteral(" no arquivo, para nao imprimir use NOT ") + NomeArquivoLayoutVenda(motor.Arquivo);
    layout.WriteString(secao, chave, texto);
    layout.Gravar();
  }
  return texto;
}

bool NaoImprimirTroca(const QString& texto) { return texto.trimmed().compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0; }

// The exchange's rows: the form's grid, or the sale's exchange document
// read from its tables.
const QTableWidget* GradeTrocaVenda(const DadosImpressaoVenda& d, long long codTroca, QTableWidget& doDocumento) {
  if (!d.variante.trocaDoDocumento) return d.troca;
  MontarGradeTrocaDocumento(codTroca, &doDocumento);
  return &doDocumento;
}

// Returned items: their heading, the exchange's pivoted rows, then the
// heading of the sold items.
void ImprimirItensDevolvidosVenda(tRelSof1& motor, const DadosImpressaoVenda& d, const OpcoesImpressaoVenda& o) {
  const long long codTroca = CampoVenda(d.venda, "CodTroDev").trimmed().toLongLong();
  if (codTroca <= 0) return;
  QTableWidget doDocumento;
  const QTableWidget* troca = GradeTrocaVenda(d, codTroca, doDocumento);
  if (!troca) return;
  const QString devolvidos = TextoTrocaLayout(motor, QStringLiteral("IniciaItemsDevolvidosComTroca"));
  if (NaoImprimirTroca(devolvidos)) return;
  motor.ImpArray({QStringLiteral("codBar")}, {devolvidos}, motor.pNiv1);
  QTableWidget grade;
  // The exchange's items keep their whole unit values and costs in
  // itetrode: a line's totals multiply them, as the exchange credits.
  const ValoresInteirosDoc inteiros = LerValoresInteirosItens(QStringLiteral("itetrode"), true, troca);
  GerarGradeTamanhosValoresInteiros(troca, inteiros.valores, inteiros.custos, &grade, false, 3, o.agrPad ? 3 : 16,
                                    kColunaTamanhosImpressao, 15, 6, 7, 10, 8, 11);
  motor.ImpArray({QStringLiteral("Tamanhos")}, {TamanhosTitulosVenda(&grade)}, motor.pCabPag);
  for (int l = 0; l < grade.rowCount(); ++l) {
    const auto cel = [&](int c) { return Celula(&grade, l, c); };
    motor.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValDes", "ValTot", "PorCom", "ValCus",
                    "ValTotCus", "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"},
                   {cel(3), cel(4), QString(), cel(5), cel(6), cel(7), cel(20), cel(8), cel(9), cel(10), cel(11), cel(13),
                    cel(14), cel(16), cel(17), TamanhosLinhaVenda(&grade, l)},
                   motor.pNiv1);
  }
  const QString vendidos = TextoTrocaLayout(motor, QStringLiteral("IniciaItemsVendidosComTroca"));
  motor.ImpArray({QStringLiteral("codBar")}, {QString()}, motor.pNiv1);
  if (!NaoImprimirTroca(vendidos)) motor.ImpArray({QStringLiteral("codBar")}, {vendidos}, motor.pNiv1);
}

// The item rows with their group headers and footers.
class ItensImpressaoVenda {
public:
  ItensImpressaoVenda(tRelSof1& motor, const DadosImpressaoVenda& d, const OpcoesImpressaoVenda& o,
                      const MarcasLayoutVenda& m, const QTableWidget& grade)
      : motor_(motor), d_(d), o_(o), m_(m), g_(grade) {}

  void Imprimir() {
    Decimal soma;
    for (int l = 0; l < g_.rowCount(); ++l) {
      const bool novoGrupo = l == 0 || Cel(l, kColunaGrupoImpressao) != Cel(l - 1, kColunaGrupoImpressao);
      bool item = true;
      if (o_.Grupos() && novoGrupo) {
        soma = Decimal();
        if (ConverterMoeda(Cel(l, 7)) == Decimal()) {
          motor_.ImpArray({QStringLiteral("des")}, {DividirDescricaoVenda(Cel(l, 4)).second}, motor_.pCabNiv1);
          item = false;
        } else {
          motor_.ImpArray({QStringLiteral("secmer")}, {Cel(l, kColunaGrupoImpressao)}, motor_.pCabNiv1);
        }
      }
      soma += ConverterMoeda(Cel(l, 8));
      if (item) ImprimirLinha(l);
      const bool fimGrupo = l == g_.rowCount() - 1 || Cel(l + 1, kColunaGrupoImpressao) != Cel(l, kColunaGrupoImpressao);
      if (fimGrupo)
        motor_.ImpArray({QStringLiteral("SomValSecMer")}, {TextoSimplesImpressaoVenda(soma)}, motor_.pRodNiv1);
    }
  }

private:
  QString Cel(int l, int c) const { return Celula(&g_, l, c); }

  void ImprimirLinha(int l) {
    const auto [mer, des] = DividirDescricaoVenda(Cel(l, 4));
    const QString tamanhos = TamanhosLinhaVenda(&g_, l);
    const bool mesmaReferencia = m_.modoCor && l > 0 && Cel(l, 3) == Cel(l - 1, 3);
    Decimal quantidade = ConverterMoeda(Cel(l, 6));
    if (m_.modoCor)
      for (int k = l + 1; k < g_.rowCount() && Cel(k, 3) == Cel(l, 3); ++k) quantidade += ConverterMoeda(Cel(k, 6));
    if (!mesmaReferencia) {
      const SecaoProdutoVenda secao = SecaoDoProdutoVenda(Cel(l, 2));
      motor_.ImpArray({"codBar", "Mer", "Des", "Uni", "CodPadMer", "PadMer", "CodTam", "QuaVen", "ValVen", "ValDes",
                       "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq", "PesBru", "tam", "Tamanhos", "LocDep", "Mar",
                       "CodSecMer", "SecMer"},
                      {Cel(l, 3), mer, des, Cel(l, 5), Cel(l, 16), Cel(l, 17), Cel(l, 15),
                       FormatarValorItem(d_.formatoQuantidade, quantidade), Cel(l, 7), Cel(l, 20), Cel(l, 8), Cel(l, 9),
                       Cel(l, 10), Cel(l, 11), Cel(l, 13), Cel(l, 14), Cel(l, 15), tamanhos, Cel(l, 27), Cel(l, 29),
                       secao.codigo, secao.nome},
                      motor_.pNiv1);
    }
    if (m_.modoCor && !Cel(l, 16).trimmed().isEmpty())
      motor_.ImpArray({"codBar", "Mer", "Des", "Uni", "CodPadMer", "PadMer", "CodTam", "QuaVen", "ValVen", "ValTot",
                       "PorCom", "ValCus", "ValTotCus", "PesLiq", "PesBru", "Tamanhos", "LocDep", "Mar"},
                      {Cel(l, 3), mer, des, Cel(l, 5), Cel(l, 16), Cel(l, 17), Cel(l, 15), Cel(l, 6), Cel(l, 7), Cel(l, 8),
                       Cel(l, 9), Cel(l, 10), Cel(l, 11), Cel(l, 13), Cel(l, 14), tamanhos, Cel(l, 27), Cel(l, 29)},
                      motor_.pNiv2);
    for (const QString& linha : LinhasDescricaoVenda(des, m_.largura))
      motor_.ImpArray({QStringLiteral("Des")}, {linha}, motor_.pNiv2);
  }

  tRelSof1& motor_;
  const DadosImpressaoVenda& d_;
  const OpcoesImpressaoVenda& o_;
  const MarcasLayoutVenda& m_;
  const QTableWidget& g_;
};

}  // namespace

void ImprimeOrcSof(tRelSof1& motor, const DadosImpressaoVenda& d, bool visualizar) {
  const int codVenda = CampoVenda(d.venda, "cod").trimmed().toInt();
  const OpcoesImpressaoVenda opcoes = LerOpcoesImpressaoVenda(QStringLiteral("CadPedSai"));
  QTableWidget grade;
  MontarGradeImpressaoVenda(d.itens, opcoes, &grade);
  const MarcasLayoutVenda marcas = LerMarcasLayoutVenda(motor);
  ConjuntosImpressaoVenda conjuntos = AbrirConjuntosVenda(d);
  ValoresImpressaoVenda valores(codVenda, d);

  motor.NadaAutomatico = true;
  motor.ImprimeCabecalho(visualizar, conjuntos.lista, {}, {});
  if (const TField* email = conjuntos.cliente->FindField(QStringLiteral("email")); email && !conjuntos.cliente->IsEmpty())
    motor.vEma = email->AsString().trimmed();
  valores.Parcelas().ImprimirEm(motor, motor.pIniRel);
  motor.NadaAutomatico = false;
  if (d.variante.entregaRetirada && d.usaTabVen.trimmed() != QLatin1String("0"))
    motor.ImpArray({QStringLiteral("EntregaRetirada")},
                   {CampoVenda(d.venda, "ParDel").trimmed() == QLatin1String("1")
                        ? QStringLiteral("Delivery")
                        : QStringLiteral("Retirada: ") + CampoVenda(d.venda, "horret")},
                   motor.pCabPag);
  ImprimirItensDevolvidosVenda(motor, d, opcoes);
  ValoresBanda cabecalho = d.variante.parcelasNoCabecalho ? valores.Parcelas() : ValoresBanda();
  cabecalho.Adicionar(QStringLiteral("Tamanhos"), TamanhosTitulosVenda(&grade));
  cabecalho.ImprimirEm(motor, motor.pCabPag);
  ItensImpressaoVenda(motor, d, opcoes, marcas, grade).Imprimir();
  ImprimirVendasAgrupadas(motor, codVenda);
  const ValoresBanda fechamento = valores.Fechamento(grade.rowCount());
  fechamento.ImprimirEm(motor, motor.pFinRel);
  motor.NadaAutomatico = true;
  fechamento.ImprimirEm(motor, motor.pRodPag);
  motor.finalizar(true);
  motor.NadaAutomatico = false;
}
