// The invoice form's other output commands: the e-mail of a note's XML and
// PDF (by the user, and to its party after an authorised send), the copy
// report, the printed note with its questions, its output settings and the
// volume labels.  The e-mail, printed-note and label forms belong to the
// fiscal-books module and are created by class name when it is installed.
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/documentos/cpfcnpj.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "reports/engine/impressao_estacao.h"
#include "reports/engine/rsof1.h"

namespace {
const QString AreaNotFisNota = QStringLiteral("CadNotFis");
const char* const FormEmailNFe = "TformEnvEmailNFE";

void DefinirTextoFilho(QObject& form, const char* nome, const QString& texto) {
  if (auto* e = form.findChild<QLineEdit*>(QLatin1String(nome))) e->setText(texto);
}

// The party's e-mail: the supplier's for a note of a supplier ("F"), else
// the customer's.  Empty and found=false when there is no such party.
QString EmailDaParte(const QString& cliFor, int codigo, bool& achou) {
  const QString sql = cliFor == QLatin1String("F") ? QStringLiteral("select email from forneced where cod = $1")
                                                   : QStringLiteral("select email from cliente where cod = $1");
  const ResultadoPg r = ExecutarMeu(sql, {codigo});
  achou = r.Linhas() > 0;
  return achou && !r.Nulo(0, 0) ? r.Texto(0, 0).trimmed() : QString();
}

// The e-mail form, hidden, with the note's model and number.
TForm* FormularioEmailNota(const QString& modelo, const QString& numero) {
  TForm* f = CriarFormulario(QLatin1String(FormEmailNFe));
  if (!f) return nullptr;
  f->setProperty("vModNotFis", modelo);
  DefinirTextoFilho(*f, "eNotFisNum", numero);
  DefinirTextoFilho(*f, "eMesAno", QString());
  return f;
}
}  // namespace

void FormNotaFiscal::EnviarEmailNFe1Click() {
  const int sit = Estado().sitNfe;
  if (sit == 5) {
    ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("Não pode enviar e-mail de nota fiscal cancelada."), 1, 1);
    return;
  }
  if (sit != 3 &&
      ExibirMensagemBotoes(QStringLiteral("Atenção!"),
                           QStringLiteral("Esta nota está com situação diferente de autorizada.  Você só irá conseguir "
                                          "enviar por e-mail notas autorizadas. Deseja abrir a tela de envio de e-mail "
                                          "assim mesmo?"),
                           2, {1, 2}, {QStringLiteral("&Abrir"), QStringLiteral("&Não abrir")}) != 1)
    return;
  const QString chave = eChaAceNfe->text();
  const bool servico = gModNotFis == QLatin1String("01");
  const QString xml = servico ? XmlNotaServico(chave)
                              : ResolverCaminho(QStringLiteral("\\Db\\xml\\") + vPasNot + u'\\' + vPasNot + chave +
                                                u'-' + vPasNot + QStringLiteral(".xml"));
  if (!QFile::exists(xml)) {
    ExibirMensagem(QStringLiteral("Erro ao Enviar E-mail!"), QStringLiteral("Não foi encontrado o Xml desta nota."), 1, 1);
    return;
  }
  if (servico) {
    PdfNotaServico(xml);
  } else {
    auto* danfe = dynamic_cast<RelatorioDanfe*>(VAZaNFe1->DANFE());
    TNotasFiscais& notas = VAZaNFe1->NotasFiscais();
    notas.Clear();
    if (danfe && notas.LoadFromFile(xml, false) && notas.Count() > 0 &&
        !QFile::exists(danfe->ArquivoPdf(notas.Items(0).NFe())))
      notas.Items(0).ImprimirPDF();
  }
  std::unique_ptr<TForm> email(FormularioEmailNota(gModNotFis, p->FieldByName(QStringLiteral("Cod"))->AsString()));
  if (!email) return;
  bool achou = false;
  const QString endereco = EmailDaParte(p->FieldByName(QStringLiteral("CliFor"))->AsString(),
                                        p->FieldByName(QStringLiteral("CodCli"))->AsInteger(), achou);
  if (achou && endereco.isEmpty())
    ExibirMensagem(QStringLiteral("Cadastro de Cliente Incompleto"),
                   QStringLiteral("Favor preencher o email no cadastro do cliente, isso não vai impedir de enviar esse "
                                  "email, mas um cadastro completo facilita o trabalho"),
                   4, 1);
  DefinirTextoFilho(*email, "eMail", endereco);
  email->ShowModal();
}

void FormNotaFiscal::EnviarEmailNotaCliente() {
  bool achou = false;
  const QString endereco = EmailDaParte(p->FieldByName(QStringLiteral("CliFor"))->AsString(),
                                        p->FieldByName(QStringLiteral("CodCli"))->AsInteger(), achou);
  if (endereco.isEmpty()) return;
  std::unique_ptr<TForm> email(FormularioEmailNota(gModNotFis, p->FieldByName(QStringLiteral("Cod"))->AsString()));
  if (!email) return;
  DefinirTextoFilho(*email, "eMail", endereco);
  QMetaObject::invokeMethod(email.get(), "BitBtn1Click");
}

void FormNotaFiscal::CpiadaNota2Click(bool visualizar) {
  if (p->Editando()) p->Post();
  p->Refresh();
  auto rel = std::make_unique<tRelSof1>();
  rel->Arquivo = ResolverCaminho(QStringLiteral("\\ini\\CopNotFis.ini"));
  rel->Carregar();
  vVisualizaRelatorio = visualizar;
  relCopia_ = rel.get();
  try {
    ImprimeCopiaNota();
    if (vVisualizaRelatorio) rel->ShowModal();
  } catch (...) {
    relCopia_ = nullptr;
    throw;
  }
  relCopia_ = nullptr;
}

// Every tax row of every item (IPI and the others too) is summed into
// ValICMS.
void FormNotaFiscal::ImprimeCopiaNota() {
  tRelSof1& rel = *relCopia_;
  rel.Proc = [this] { ImprimeCopiaNota(); };
  rel.NadaAutomatico = true;
  AbrirItens();
  rel.ImprimeCabecalho(vVisualizaRelatorio, {p, qIte}, {}, {});
  rel.ImpArray({}, {}, rel.pIniRel);
  rel.ImpArray({}, {}, rel.pCabPag);
  long double impostos = 0;
  for (qIte->First(); !qIte->Eof(); qIte->Next()) {
    rel.ImpArray({}, {}, rel.pNiv1);
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(sum(valimp), 0) from impnf where coditenotfis = $1"),
                                      {qIte->FieldByName(QStringLiteral("Cod"))->AsInteger()});
    impostos += r.Texto(0, 0).toDouble();
  }
  const QString valor = FormatoN(impostos, 13);
  rel.ImpArray({QStringLiteral("ValICMS")}, {valor}, rel.pFinRel);
  rel.ImpArray({QStringLiteral("ValICMS")}, {valor}, rel.pRodPag);
  rel.finalizar(true);
  rel.NadaAutomatico = false;
}

namespace {
// A question of the printed note: anything but "Sim" ends the command.
bool ConfirmarImpressaoNota(const char* titulo, const char* texto) {
  return ExibirMensagem(QString::fromUtf8(titulo), QString::fromUtf8(texto), 2, 2) == 1;
}
}  // namespace

void FormNotaFiscal::Orcamento1Click() {
  if (p->Editando()) p->Post();
  const int sit = Estado().sitNfe;
  if (sit == 5 || sit == 6) return AvisoNfe(sit);
  if (Estado().imp == 1 && !ConfirmarImpressaoNota("Nota Fiscal já Impressa", "Deseja Imprimir Novamente")) return;
  const QString cgc = p->FieldByName(QStringLiteral("cgc"))->AsString();
  if ((!ValidarCpfCnpj(cgc) || cgc == QLatin1String("00.000.000/0000-00")) &&
      !ConfirmarImpressaoNota("CNPJ Inválido", "Deseja Imprimir mesmo assim?"))
    return;
  const int c = p->FieldByName(QStringLiteral("c"))->AsInteger();
  if (VerificarPermissao(QStringLiteral("AviSemVol"), AreaNotFisNota) &&
      ExecutarMeu(QStringLiteral("select 1 from volnotfi where codnotfis = $1"), {c}).Linhas() == 0 &&
      !ConfirmarImpressaoNota("Nota Fiscal Sem Volume", "A nota fiscal está sem volume, deseja imprimir assim mesmo?"))
    return;
  if (VerificarPermissao(QStringLiteral("AviSemConPag"), AreaNotFisNota) &&
      ExecutarMeu(QStringLiteral("select 1 from parnotfi where cnotfis = $1"), {c}).Linhas() == 0 &&
      !ConfirmarImpressaoNota("Nota Fiscal sem Condições de Pagamento",
                              "A nota fiscal está sem Condições de Pagamento, deseja imprimir assim mesmo?"))
    return;
  Somar();
  std::unique_ptr<TForm> nota(CriarFormulario(QStringLiteral("Trel_nota")));
  if (nota) QMetaObject::invokeMethod(nota.get(), "ImprimirNotaFiscal", Q_ARG(int, c), Q_ARG(int, 0));
  p->Refresh();
}

namespace {
// The range dialog: its two buttons end it, once wired.
int PerguntarIntervaloNotas(QFrame* painel, QLineEdit* inicial, QLineEdit* final_) {
  auto* confirmar = painel->findChild<QPushButton*>(QStringLiteral("bConImp"));
  auto* cancelar = painel->findChild<QPushButton*>(QStringLiteral("bCanImp"));
  if (confirmar && !confirmar->property("ligado").toBool()) {
    confirmar->setProperty("ligado", true);
    QObject::connect(confirmar, &QPushButton::clicked, painel, [painel] {
      if (TForm* f = FormularioDe(painel->parentWidget())) FecharComResultado(*f, mrOk);
    });
    QObject::connect(cancelar, &QPushButton::clicked, painel, [painel] {
      if (TForm* f = FormularioDe(painel->parentWidget())) FecharComResultado(*f, mrCancel);
    });
  }
  inicial->clear();
  final_->clear();
  return ExibirPainelModal(painel, QStringLiteral("Imprimir Notas Fiscais"), QStringLiteral("fImpNF"));
}
}  // namespace

// Both forms print the range: each note from the initial number to the
// final one, in number order, through the printed note with its questions;
// a missing initial number prints nothing.  The order shown is kept.
void FormNotaFiscal::Intervalo1Click() {
  if (PerguntarIntervaloNotas(pImpNF, eImpIni, eImpFin) != mrOk) return;
  const int inicial = ConverterInteiro(eImpIni->text().trimmed());
  const int final_ = ConverterInteiro(eImpFin->text().trimmed());
  if (p->Editando()) p->Post();
  const QString ordem = p->IndexFieldNames();
  p->SetIndexFieldNames(QStringLiteral("cod"));
  if (p->Locate(QStringLiteral("cod"), inicial)) {
    while (!p->Eof() && p->FieldByName(QStringLiteral("cod"))->AsInteger() <= final_) {
      Orcamento1Click();
      p->Next();
    }
  }
  p->SetIndexFieldNames(ordem);
}

void FormNotaFiscal::ConfigurarNotaFiscal1Click() { ConfigurarImpressaoEstacao(ImpressaoNotaFiscalSaida); }

void FormNotaFiscal::Etiquetas1Click() {
  std::unique_ptr<TForm> etiquetas(CriarFormulario(QStringLiteral("tRelEtiCar")));
  if (!etiquetas) return;
  etiquetas->setProperty("TipMov", 9);
  etiquetas->ShowModal();
}
