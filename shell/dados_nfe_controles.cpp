#include "shell/dados_nfe_controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "business/chave_acesso.h"
#include "business/sql_meu.h"
#include "foundation/dialogos.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "platform/certificados_usuario.h"
#include "shell/dados_nfe_campos.h"
#include "business/quadro.h"

namespace {

SeletorCertificadoNFe& SeletorInstalado() {
  static SeletorCertificadoNFe s;
  return s;
}

// clang-format off
const LogoNFe LogosDadosNFe[] = {
    {"NF-e", "sbtnLogoMarca", "Logo Marca", 0, "iLogNotFis", "\\img\\LOGONFE.BMP", false},
    {"NFC-e", "sbtnLogoMarcaNFCe", "Logo Marca", 1, "iLogNotFisCon", "\\img\\LOGONFCE.BMP", false},
    {"NFS-e", "sbtnLogoMarcaSer", "Logo Município", 0, "iLogNotFisSer", "\\img\\LOGONFSE.BMP", true},
    {"NFS-e", "sbtnLogoMarcaSerPre", "Logo Prestador", 1, "iLogNotFisSerPre", "\\img\\LogoPreNFSe.BMP", true},
};
// clang-format on

template <class T>
T* ControleNFe(QWidget& painel, const char* nome) {
  T* w = painel.findChild<T*>(QString::fromUtf8(nome));
  if (!w) throw std::logic_error(std::string("pDadNFe: controle ausente ") + nome);
  return w;
}

void MostrarLogoNFe(QWidget& painel, const LogoNFe& logo) {
  auto* imagem = ControleNFe<QLabel>(painel, logo.imagem);
  const QString arquivo = ResolverCaminho(QString::fromUtf8(logo.arquivo));
  imagem->setPixmap(QFileInfo::exists(arquivo) ? QPixmap(arquivo) : QPixmap());
}

bool CopiarArquivoNFe(const QString& origem, const QString& destino) {
  QFile entrada(origem);
  if (!entrada.open(QIODevice::ReadOnly)) return false;
  QDir().mkpath(QFileInfo(destino).absolutePath());
  QSaveFile saida(destino);
  if (!saida.open(QIODevice::WriteOnly)) return false;
  saida.write(entrada.readAll());
  return saida.commit();
}

QString EscaparPrefixoLike(QString texto) {
  texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  texto.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  texto.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return texto + QLatin1Char('%');
}

QString SerieComTresDigitos(const QString& serie, int deslocamento) {
  bool ok = false;
  const int numero = serie.trimmed().toInt(&ok) + deslocamento;
  if (!ok || numero < 1 || numero > 999)
    throw std::runtime_error(QStringLiteral("Série \"%1\" fora da faixa.").arg(serie).toStdString());
  return QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

// The store of the user's certificates as a list to choose from.
bool EscolherCertificadoDaPasta(QWidget& dono, const QString& senha, EscolhaCertificado& escolha) {
  const std::vector<CertificadoUsuario> lista = ListarCertificadosUsuario(senha);
  if (lista.empty()) {
    ExibirMensagem(QStringLiteral("Certificado"),
                   QStringLiteral("Nenhum certificado do repositório abre com a senha informada."), 4, 1);
    return false;
  }
  QDialog dialogo(&dono);
  dialogo.setObjectName(QStringLiteral("fCertificados"));
  dialogo.setWindowTitle(QStringLiteral("Certificados"));
  auto* grade = new QTableWidget(static_cast<int>(lista.size()), 3, &dialogo);
  grade->setObjectName(QStringLiteral("gCertificados"));
  grade->setHorizontalHeaderLabels({QStringLiteral("Número de Série"), QStringLiteral("Titular"), QStringLiteral("Validade")});
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
    grade->setItem(i, 0, new QTableWidgetItem(lista[i].numeroSerie));
    grade->setItem(i, 1, new QTableWidgetItem(lista[i].titular));
    grade->setItem(i, 2, new QTableWidgetItem(lista[i].validade.toString(QStringLiteral("dd/MM/yyyy"))));
  }
  grade->selectRow(0);
  grade->horizontalHeader()->setStretchLastSection(true);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  auto* vertical = new QVBoxLayout(&dialogo);
  vertical->addWidget(grade);
  vertical->addWidget(botoes);
  dialogo.resize(560, 260);
  if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted || grade->currentRow() < 0) return false;
  escolha.numeroSerie = lista[grade->currentRow()].numeroSerie;
  escolha.validade = lista[grade->currentRow()].validade;
  return true;
}

}  // namespace

QString ValorCampoNFe(QWidget& painel, const CampoNFe& c) {
  switch (c.tipo) {
    case TipoCampoNFe::Texto:
    case TipoCampoNFe::Senha:
      return ControleNFe<QLineEdit>(painel, c.nome)->text();
    case TipoCampoNFe::Caixa:
      return ControleNFe<QCheckBox>(painel, c.nome)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case TipoCampoNFe::Opcoes:
      return QString::number(ControleNFe<TRadioGroup>(painel, c.nome)->ItemIndex());
    case TipoCampoNFe::Lista:
      return QString::number(ControleNFe<QComboBox>(painel, c.nome)->currentIndex());
    case TipoCampoNFe::UF:
      return ControleNFe<QComboBox>(painel, c.nome)->currentText();
    case TipoCampoNFe::Memo:
    case TipoCampoNFe::Mensagem:
      return ControleNFe<QPlainTextEdit>(painel, c.nome)->toPlainText();
  }
  return {};
}

void DefinirValorCampoNFe(QWidget& painel, const CampoNFe& c, const QString& valor) {
  bool ok = false;
  const int indice = valor.toInt(&ok);
  switch (c.tipo) {
    case TipoCampoNFe::Texto:
    case TipoCampoNFe::Senha:
      return ControleNFe<QLineEdit>(painel, c.nome)->setText(valor);
    case TipoCampoNFe::Caixa:
      return ControleNFe<QCheckBox>(painel, c.nome)->setChecked(valor == QLatin1String("1"));
    case TipoCampoNFe::Opcoes:
      return ControleNFe<TRadioGroup>(painel, c.nome)->SetItemIndex(ok ? indice : -1);
    case TipoCampoNFe::Lista:
      return ControleNFe<QComboBox>(painel, c.nome)->setCurrentIndex(ok ? indice : -1);
    case TipoCampoNFe::UF: {
      auto* cb = ControleNFe<QComboBox>(painel, c.nome);
      return cb->setCurrentIndex(cb->findText(valor));
    }
    case TipoCampoNFe::Memo:
    case TipoCampoNFe::Mensagem:
      return ControleNFe<QPlainTextEdit>(painel, c.nome)->setPlainText(valor);
  }
}

std::span<const LogoNFe> LogosNFe() { return LogosDadosNFe; }

void CarregarLogosNFe(QWidget& painel) {
  for (const LogoNFe& logo : LogosDadosNFe) MostrarLogoNFe(painel, logo);
}

void EscolherLogoNFe(QWidget& painel, const LogoNFe& logo) {
  PedidoArquivo pedido;
  pedido.titulo = QString::fromUtf8(logo.legenda);
  pedido.filtro = QStringLiteral("Bitmap (*.bmp)|*.bmp|Todos os Arquivos (*.*)|*.*");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty()) return;
  if (QFileInfo(escolha.first()).suffix().toUpper() != QLatin1String("BMP")) {
    if (logo.servico)
      ExibirMensagem(QStringLiteral("Erro na Logo"), QStringLiteral("Logo tem que ter a extensão BMP"), 1, 1);
    else
      ExibirMensagem(QStringLiteral("Erro na Logo Marca"), QStringLiteral("Logo Marca tem que ter a extensão BMP"), 1, 1);
    return;
  }
  const QString destino = ResolverCaminho(QString::fromUtf8(logo.arquivo));
  if (!CopiarArquivoNFe(escolha.first(), destino)) {
    ExibirMensagem(QStringLiteral("Erro na Logo"), QStringLiteral("Não foi possível copiar ") + escolha.first(), 1, 1);
    return;
  }
  MostrarLogoNFe(painel, logo);
  rgLayLogClick(painel);
}

void rgLayLogClick(QWidget& painel) {
  const bool retangular = ControleNFe<TRadioGroup>(painel, "rgLayLog")->ItemIndex() == 1;
  ControleNFe<QLabel>(painel, "iLogNotFis")->setFixedSize(retangular ? QSize(210, 70) : QSize(100, 100));
}

void edtEmitUFExit(QWidget& painel) {
  const QString cidade = ControleNFe<QLineEdit>(painel, "edtEmitCidade")->text().trimmed();
  const QString uf = ControleNFe<QLineEdit>(painel, "edtEmitUF")->text().trimmed();
  if (cidade.isEmpty() || uf.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select uf, codibg from cidade where upper(uf) = upper($1) and upper(cid) like upper($2) "
                     "order by cod limit 1"),
      {uf, EscaparPrefixoLike(cidade)});
  if (r.Linhas() == 0) return;
  auto* cbUF = ControleNFe<QComboBox>(painel, "cbUF");
  cbUF->setCurrentIndex(cbUF->findText(TextoEm(r, 0, 0).toUpper()));
  ControleNFe<QLineEdit>(painel, "edtEmitCodCidade")->setText(TextoEm(r, 0, 1));
}

void edtEmitCodCidadeExit(QWidget& painel) {
  const QString codigo = ControleNFe<QLineEdit>(painel, "edtEmitCodCidade")->text();
  if (!codigo.isEmpty() && codigo.size() < 7)
    ExibirMensagem(QStringLiteral("Cod IBGE Inválido"), QStringLiteral("O código do IBGE é está inválido."), 4, 1);
}

void MoverSerieScan(int formaAnterior, int formaNova) {
  constexpr int Scan = 2;
  if (formaNova != Scan && formaAnterior != Scan) return;
  try {
    const bool paraScan = formaNova == Scan;
    const QString atual = LerTabelaConfig(QStringLiteral("SerNotFis"), paraScan ? QStringLiteral("001") : QStringLiteral("900"));
    GravarTabelaConfig(QStringLiteral("SerNotFis"), SerieComTresDigitos(atual, paraScan ? 899 : -899));
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Não foi possível alterar a série da nota fiscal."), TextoDaFalha(e), 1, 1);
  }
  gSerNotFis = LerTabelaConfig(QStringLiteral("SerNotFis"), QStringLiteral("001"));
}

void DefinirSeletorCertificadoNFe(SeletorCertificadoNFe seletor) { SeletorInstalado() = std::move(seletor); }

bool EscolherCertificadoNFe(QWidget& dono, const QString& senha, EscolhaCertificado& escolha) {
  return SeletorInstalado() ? SeletorInstalado()(dono, senha, escolha) : EscolherCertificadoDaPasta(dono, senha, escolha);
}

bool EscolherCertificadoParaNota(QWidget& dono, const QString& senha, QString& numeroSerie, QDate& validade) {
  EscolhaCertificado escolha;
  if (!EscolherCertificadoNFe(dono, senha, escolha)) return false;
  numeroSerie = escolha.numeroSerie;
  validade = escolha.validade;
  return true;
}

void sbtnGetCertClick(QWidget& painel) {
  const QString senha = ControleNFe<QLineEdit>(painel, "edtSenha")->text();
  EscolhaCertificado escolha;
  if (!EscolherCertificadoNFe(painel, senha, escolha)) return;
  ControleNFe<QLineEdit>(painel, "edtNumSerie")->setText(escolha.numeroSerie);
  if (escolha.validade.isValid() && escolha.validade < Relogio::Hoje())
    ExibirMensagem(QStringLiteral("Certificado vencido"),
                   QStringLiteral("Você escolheu um certificado vencido, por favor escolha outro"), 1, 1);
}

void sbtnCaminhoCertClick(QWidget& painel) {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Selecione o Certificado");
  pedido.pasta = QCoreApplication::applicationDirPath();
  pedido.filtro = QStringLiteral("Arquivos PFX (*.pfx)|*.pfx|Todos os Arquivos (*.*)|*.*");
  pedido.extensaoPadrao = QStringLiteral("*.pfx");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty()) return;
  ControleNFe<QLineEdit>(painel, "edtCaminho")->setText(escolha.first());
  CertificadoUsuario certificado;
  QString erro;
  if (!ImportarCertificadoUsuario(escolha.first(), ControleNFe<QLineEdit>(painel, "edtSenha")->text(), certificado, erro)) {
    ExibirMensagem(QStringLiteral("Certificado"), erro, 1, 1);
    return;
  }
  ControleNFe<QLineEdit>(painel, "edtNumSerie")->setText(certificado.numeroSerie);
}

void BitBtn1Click(QWidget& painel) {
  ConsultarStatusServicoNFe(ControleNFe<QLineEdit>(painel, "edtNumSerie")->text(),
                            QString::number(ControleNFe<TRadioGroup>(painel, "rgFormaEmissao")->ItemIndex() + 1),
                            ControleNFe<QComboBox>(painel, "cbUF")->currentText(),
                            QString::number(ControleNFe<TRadioGroup>(painel, "rgTipoAmb")->ItemIndex() + 1));
}
