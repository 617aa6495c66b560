#include "invoicing/nfe/carta_correcao.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <optional>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_evento.h"
#include "invoicing/nfe/carta_correcao_impressao.h"
#include "invoicing/nfe/visualizar_xml.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/ret_evento_nfe.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/webservices_nfe.h"

namespace {

const char* const CabecalhoRecusaCarta = "Não é possível realizar a operação.";
constexpr int kLoteCartaProcessado = 128;
constexpr int kCartaRegistrada = 135;

void RecusarCarta(const QString& texto) { ExibirMensagem(QString::fromUtf8(CabecalhoRecusaCarta), texto, 1, 1); }

// The warning of what a letter may not correct, line by line.
QString AvisoCartaCorrecao() {
  return QStringList{QStringLiteral("A CARTA DE CORREÇÃO NÃO PODERÁ SER UTILIZADA PARA CORRIGIR AS "),
                     QStringLiteral("SEGUINTES SITUAÇÕES:"),
                     QString(),
                     QStringLiteral("I - As variáveis que determinam o valor do imposto tais como: base de cálculo, "),
                     QStringLiteral("alíquota, diferença de preço, quantidade, valor da operação ou da prestação;"),
                     QStringLiteral("II - A correção de dados cadastrais que implique mudança do remetente ou do "),
                     QStringLiteral("destinatário;"),
                     QStringLiteral("III - A data de emissão ou de saída.\"."),
                     QString(),
                     QStringLiteral("Consulte seu contador, em caso de dúvidas.")}
      .join(u'\n');
}

// The panel pCarCorEle: the warning, the correction memo and "&Confirmar"
// (1) / "Cancelar" (2).
QFrame* PainelCartaCorrecao(FormNotaFiscal& f) {
  if (auto* p = f.findChild<QFrame*>(QStringLiteral("pCarCorEle"))) return p;
  auto* painel = new QFrame(&f);
  painel->setObjectName(QStringLiteral("pCarCorEle"));
  painel->setVisible(false);
  auto* coluna = new QVBoxLayout(painel);
  auto* aviso = new QPlainTextEdit(painel);
  aviso->setObjectName(QStringLiteral("mMenCarCorEle"));
  aviso->setReadOnly(true);
  aviso->setPlainText(AvisoCartaCorrecao());
  coluna->addWidget(aviso);
  auto* rotulo = new QLabel(QStringLiteral("Correções a serem realizadas:"), painel);
  rotulo->setObjectName(QStringLiteral("qt_lCorCarCorEle"));
  coluna->addWidget(rotulo);
  auto* texto = new QPlainTextEdit(painel);
  texto->setObjectName(QStringLiteral("bdmCorCarCorEle"));
  coluna->addWidget(texto);
  auto* botoes = new QHBoxLayout;
  for (auto [legenda, resultado] : {std::pair{"&Confirmar", 1}, std::pair{"Cancelar", 2}}) {
    auto* b = new QPushButton(QString::fromUtf8(legenda), painel);
    QObject::connect(b, &QPushButton::clicked, painel, [painel, r = resultado] {
      if (TForm* d = FormularioDe(painel->parentWidget())) FecharComResultado(*d, r);
    });
    botoes->addWidget(b);
  }
  coluna->addLayout(botoes);
  return painel;
}

// The correction typed and confirmed; nothing when the user gives up.
std::optional<QString> PedirCorrecao(FormNotaFiscal& f) {
  QFrame* painel = PainelCartaCorrecao(f);
  auto* texto = painel->findChild<QPlainTextEdit*>(QStringLiteral("bdmCorCarCorEle"));
  texto->clear();
  if (ExibirPainelModal(painel, QStringLiteral("Carta de correção eletrônica"), QStringLiteral("fCarCorEle")) != 1)
    return std::nullopt;
  return texto->toPlainText();
}

// The letter as the one event of the correction-letter batch: authority and
// CNPJ from the key, the condition of use left to the component's standard.
void MontarCartaCorrecao(TVAZaNFe& componente, const QString& chave, int sequencia, const QString& correcao) {
  TEventoNFe& cartas = componente.CartaCorrecao().CCe();
  cartas.Evento.Clear();
  cartas.idLote = 1;
  TInfEvento& evento = cartas.Evento.New().InfEvento;
  evento.chNFe = chave;
  evento.SetcOrgao(chave.left(2).toInt());
  evento.CNPJ = chave.mid(6, 14);
  evento.dhEvento = Relogio::Agora();
  evento.tpEvento = TnfTpEvento::teCCe;
  evento.nSeqEvento = sequencia;
  evento.versaoEvento = QStringLiteral("1.00");
  evento.detEvento.versao = QStringLiteral("1.00");
  evento.detEvento.descEvento = QStringLiteral("Carta de Correção");
  evento.detEvento.xCorrecao = correcao;
  evento.detEvento.SetxCondUso({});
}

// Sends the batch; false when the authority refused the batch itself (its
// status kept by the service).  Failures with no answer are raised.
bool EnviarLoteCarta(TVAZaNFe& componente) {
  TNFeEnvEvento& envio = componente.WebServices().EnvEvento();
  try {
    componente.EnviarCartaCorrecao(1);
  } catch (const EVAZaDFeException&) {
    if (envio.cStat == 0 || envio.cStat == kLoteCartaProcessado) throw;
  }
  return envio.cStat == kLoteCartaProcessado;
}

void GravarArquivoCarta(const QString& arquivo, const QString& xml) {
  QString erro;
  if (!GravarArquivoEvento(arquivo, xml, erro))
    throw tMeuErro(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") + erro);
}

// The accepted letter: its row, its processed event in the archive, the
// print.
void GuardarCartaAceita(FormNotaFiscal& f, const QString& chave, int sequencia, const QString& correcao,
                        const TRetInfEvento& resultado) {
  LoadXML(f.VAZaNFe1->WebServices().EnvEvento().RetWS, MemoRespForm(f));
  ExecutarMeu(QStringLiteral("insert into carcorele (cnotfis, codnotfis, codcli, seqeve, cor, lot, staret, motstaret, "
                             "chanfe, dathoreveret, numpro) values ($1, $2, $3, $4, $5, '1', $6, $7, $8, $9, $10)"),
              {f.p->FieldByName(QStringLiteral("c"))->AsInteger(), f.p->FieldByName(QStringLiteral("Cod"))->AsInteger(),
               f.p->FieldByName(QStringLiteral("CodCli"))->AsInteger(), sequencia, correcao, resultado.cStat,
               resultado.xMotivo.left(255), chave,
               resultado.dhRegEvento.isValid()
                   ? QVariant(resultado.dhRegEvento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                   : QVariant(),
               resultado.nProt});
  QPlainTextEdit& memo = MemoRespForm(f);
  memo.clear();
  memo.setPlainText(resultado.XML);
  GravarArquivoCarta(ArquivoCartaCorrecao(f.vPasNot, chave), resultado.XML);
  CartadeCorreoEletrnica1Click(f);
}

}  // namespace

QString TextoCartaCorrecao(const QString& digitado) { return digitado.simplified(); }

bool TextoCartaCorrecaoValido(const QString& digitado) { return TextoCartaCorrecao(digitado).size() >= 15; }

int UltimaSequenciaCarta(int cNotFis) {
  return InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(seqeve), 0) from carcorele where cnotfis = $1"),
                               {cNotFis}),
                   0, 0);
}

QString ArquivoCartaCorrecao(const QString& pasta, const QString& chave) {
  return ResolverCaminho(QStringLiteral("\\Db\\xml\\") + pasta + u'\\' + pasta + chave + QStringLiteral("-cce.xml"));
}

void gerCarCorEleClick(FormNotaFiscal& f) {
  const QString chave = f.eChaAceNfe->text().trimmed();
  f.VAZaNFe1->NotasFiscais().Clear();
  if (chave.isEmpty()) return RecusarCarta(QStringLiteral("Selecione a nota fiscal a ser corrigida."));
  if (f.p->FieldByName(QStringLiteral("SitNfe"))->AsInteger() != 3)
    return RecusarCarta(QStringLiteral("Para fazer uma carta de correção dessa nota fiscal, ela deve estar autorizada e "
                                       "não pode estar cancelada nem denegada."));
  const int ultima = UltimaSequenciaCarta(f.p->FieldByName(QStringLiteral("c"))->AsInteger());
  if (ultima >= MaximoCartasCorrecao)
    return RecusarCarta(QStringLiteral("Você já fez 19 cartas de correção para essa nota fiscal. Este é o limite "
                                       "permitido pela Receita Estadual"));
  const std::optional<QString> digitado = PedirCorrecao(f);
  if (!digitado) return;
  if (!TextoCartaCorrecaoValido(*digitado))
    return RecusarCarta(QStringLiteral("O texto tem que conter pelo menos 15 digitos"));
  // The row keeps the text as it went out.
  const QString correcao = TextoCartaCorrecao(*digitado);
  TVAZaNFe& componente = *f.VAZaNFe1;
  MontarCartaCorrecao(componente, chave, ultima + 1, correcao);
  const bool loteProcessado = EnviarLoteCarta(componente);
  TNFeEnvEvento& envio = componente.WebServices().EnvEvento();
  MemoRespForm(f).setPlainText(envio.RetWS);
  if (!loteProcessado) {
    ExibirMensagem(QStringLiteral("Lote de evento de Carta de Correção nao aprovada"),
                   QStringLiteral("Erro: ") + QString::number(envio.cStat) + u'-' + envio.xMotivo, 4, 1);
    return;
  }
  const TRetEventoNFe& retorno = envio.EventoRetorno();
  const TRetInfEvento resultado =
      retorno.retEvento.Count() > 0 ? retorno.retEvento.Items(0).RetInfEvento : TRetInfEvento{};
  if (resultado.cStat != kCartaRegistrada) {
    ExibirMensagem(QStringLiteral("Carta de Correção não aprovada"),
                   QStringLiteral("Erro: ") + QString::number(resultado.cStat) + u'-' + resultado.xMotivo, 4, 1);
    return;
  }
  GuardarCartaAceita(f, chave, ultima + 1, correcao, resultado);
}

void LigarCartaCorrecao(FormNotaFiscal& f) {
  QObject::connect(f.gerCarCorEle, &QAction::triggered, &f, [&f] { gerCarCorEleClick(f); });
  QObject::connect(f.CartadeCorreoEletrnica1, &QAction::triggered, &f, [&f] { CartadeCorreoEletrnica1Click(f); });
  FormNotaFiscal::InstalarOperacaoAssistente(4, [](FormNotaFiscal& nota) { gerCarCorEleClick(nota); });
}
