// "Imprimir Duplicata Texto": the trade bill written at fixed columns and
// lines on the workstation's text output.  \ini\ImpDup.ini section ColLin
// lists the items in print order: key = three characters of the layout
// editor's own + the item's name; value = "column|line|format".
#include <QLineEdit>
#include <memory>

#include "business/configuracao.h"
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/dataset.h"
#include "foundation/extenso/extenso.h"
#include "foundation/geral/banco.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/quebrar.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/impressao_estacao.h"
#include "reports/engine/saidas.h"

namespace {
std::unique_ptr<Consulta> LinhaDuplicata(const QString& sql, const QVariant& chave) {
  auto q = std::make_unique<Consulta>();
  q->SQL = {sql};
  q->SetParam(QStringLiteral("chave"), chave);
  q->Open();
  return q;
}

QString NumeroDuplicata(double valor, int largura = 10) {
  return QString::number(valor, 'f', 2).replace(u'.', SeparadorDecimal).rightJustified(largura, u' ');
}

// A rate written with the item's format ("%5.2f" and the like).
QString TaxaDuplicata(double taxa, const QString& formato) {
  if (!formato.contains(u'%')) return NumeroDuplicata(taxa, 0);
  const QByteArray f = formato.toLatin1();
  const char tipo = f.isEmpty() ? 'f' : f.back();
  if (tipo != 'f' && tipo != 'e' && tipo != 'g') return NumeroDuplicata(taxa, 0);
  return QString::asprintf(f.constData(), taxa).replace(u'.', SeparadorDecimal);
}
}  // namespace

// The receivable's customer and the customer's city; false after the
// message when either is missing.
bool TcadRec::ClienteECidadeDuplicata(std::unique_ptr<Consulta>& cliente, std::unique_ptr<Consulta>& cidade) {
  cliente = LinhaDuplicata(QStringLiteral("select * from cliente where cod = :chave"),
                           p->FieldByName(QStringLiteral("codcli"))->AsInteger());
  if (cliente->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Duplicata"), QStringLiteral("Cliente não encontrado"), 1, 1);
    return false;
  }
  cidade = LinhaDuplicata(QStringLiteral("select * from cidade where cod = :chave"),
                          cliente->FieldByName(QStringLiteral("codcid"))->AsInteger());
  if (cidade->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Duplicata"), QStringLiteral("Cidade não encontrada"), 1, 1);
    return false;
  }
  return true;
}

QString TcadRec::TextoItemDuplicata(const QString& nome, const QString& formato, const QList<TDataSet*>& fontes,
                                    const Decimal& total) const {
  for (TDataSet* ds : fontes) {
    const TField* f = ds->FindField(nome);
    if (!f) continue;
    if (f->DataType() == TFieldType::ftFloat || f->DataType() == TFieldType::ftNumeric)
      return f->IsNull() ? QString() : NumeroDuplicata(f->AsFloat());
    return f->AsString();
  }
  const QString n = nome.toUpper();
  if (n == QLatin1String("VALTOT")) return NumeroDuplicata(total.ParaDouble());
  if (n == QLatin1String("PORCENTAGEMMULTARECEBER")) return TaxaDuplicata(PercentualMulta, formato);
  if (n == QLatin1String("PORCENTAGEMJURODIARECEBER")) return TaxaDuplicata(PercentualJuroMes, formato);
  return {};
}

void TcadRec::ImprimirDuplicataTexto(long long parcela, const Decimal& total) {
  auto receber = LinhaDuplicata(QStringLiteral("select * from receber where cod = :chave"), CodigoConta());
  auto parcelaQ = LinhaDuplicata(QStringLiteral("select * from parrec where cod = :chave"), parcela);
  std::unique_ptr<Consulta> cliente, cidade;
  if (!ClienteECidadeDuplicata(cliente, cidade)) return;
  TAssRel assistente;
  std::unique_ptr<SaidaTexto> saida;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, QStringLiteral("config.ini"),
                                           SecaoImpressaoEstacao(ImpressaoDuplicata), saida, {}, 0))
    return;
  QIODevice& F = saida->Dispositivo();
  const QList<TDataSet*> fontes{receber.get(), parcelaQ.get(), cliente.get(), cidade.get()};
  TIni layout(QStringLiteral("\\ini\\ImpDup.ini"));
  for (const QString& chave : layout.ReadSection(QStringLiteral("ColLin"))) {
    const QStringList partes = layout.ReadString(QStringLiteral("ColLin"), chave).split(u'|');
    const int coluna = partes.value(0).trimmed().toInt();
    const int linha = partes.value(1).trimmed().toInt();
    QString formato = partes.value(2);
    QString texto = TextoItemDuplicata(chave.mid(3, 50), formato, fontes, total);
    if (formato.startsWith(QLatin1String("EXTENSO"))) {
      formato.replace(formato.indexOf(QLatin1String("EXTENSO,")), 8, QString());
      const int largura = ConverterInteiro(formato);
      QString primeira, segunda;
      QString* const linhas[] = {&primeira, &segunda};
      const int larguras[] = {largura, largura};
      QuebrarTexto(ValorPorExtenso(ConverterMoeda(texto)), linhas, 2, QStringLiteral("*"), larguras);
      EscreverNaPosicao(coluna, linha, primeira, F);
      EscreverNaPosicao(coluna, LinhaImpressao + 1, segunda, F);
      texto.clear();
    }
    EscreverNaPosicao(coluna, linha, texto, F);
  }
  // Text outputs are never a graphic print job: the page always ends here.
  SaltarPagina(F);
  saida->Fechar();
}

int TcadRec::PerguntaTodasDuplicata(int parcelas) {
  if (parcelas < 2) return 2;
  const int resposta =
      ExibirMensagemBotoes(QStringLiteral("Imprimindo Duplicata"), QStringLiteral("Deseja Imprimir Todas"), 2, {1, 2, 3},
                           {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")});
  return resposta == 1 || resposta == 2 ? resposta : 0;
}

void TcadRec::ImpDupTexClick() {
  if (CodigoConta() <= 0 || !tParRec->Active() || tParRec->IsEmpty()) return;
  const ResultadoPg todas = ExecutarMeu(
      QStringLiteral("select cod, coalesce(pag, 0) from parrec where codrec = $1 order by cod"), {CodigoConta()});
  const int resposta = PerguntaTodasDuplicata(todas.Linhas());
  if (resposta == 0) return;
  const Decimal total = ConverterMoeda(eBru->text());
  if (resposta == 1) {
    for (int i = 0; i < todas.Linhas(); ++i)
      if (InteiroEm(todas, i, 1) <= 0) ImprimirDuplicataTexto(TextoEm(todas, i, 0).toLongLong(), total);
    return;
  }
  if (tParRec->FieldByName(QStringLiteral("Pag"))->AsInteger() > 0) {
    ExibirMensagem(QStringLiteral("Não pode imprimir"), QStringLiteral("Parcela já paga"), 1, 1);
    return;
  }
  ImprimirDuplicataTexto(CodigoParcela(), total);
}
