#include "shell/atualizar.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "foundation/ini/ini.h"
#include "foundation/internet/download.h"
#include "foundation/internet/servicos.h"
#include "foundation/processos.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/descompactador.h"

namespace {
std::atomic<int> threadsAtualizacao{0};

const QString ListaVersoes = QStringLiteral("ControleDeVersoes.txt");

// The automatic check acts Monday to Thursday, until 12:30.
bool HorarioDeAtualizar(const QDateTime& momento) {
  return momento.date().dayOfWeek() <= Qt::Thursday && momento.time() <= QTime(12, 30);
}
}  // namespace

SinalizadoresAtualizacao& EstadoAtualizacao() {
  static SinalizadoresAtualizacao s;
  return s;
}

QString CalcularVersao(const QString& versao, int passo) {
  const int ponto = versao.indexOf(u'.');
  const int maior = versao.left(ponto).toInt();
  const int menor = versao.mid(ponto + 1).toInt() + passo;
  if (menor == 10) return QString::number(maior + 1) + QStringLiteral(".0");
  return QString::number(maior) + u'.' + QString::number(menor);
}

NomesPacote NomesDoPrograma(const QString& executavel) {
  QString nome = executavel;
  if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) nome.chop(4);
  const QString maiusculo = nome.toUpper();
  if (maiusculo == QLatin1String("NORVELA") || maiusculo == QLatin1String("NORVEL"))
    return {nome.left(6), QStringLiteral("Norvel")};
  return {nome, nome};
}

tAtualizar::tAtualizar(int passo, QLabel* rotulo, const QString& versao, bool automatico, quint16 build)
    : BaiVer(CalcularVersao(versao, passo)), CorAut(automatico), Versao(versao), Build(build), vLab(rotulo),
      momento_(Relogio::Agora()), endereco_(EnderecoDownload()), temporaria_(PastaArquivosTemporarios),
      sistema_(PastaSistema), descompactador_(Descompactador()), executavel_(ExecutavelPrograma()),
      nomes_(NomesDoPrograma(executavel_)) {
  if (rotulo)
    destino_ = DestinoStatus(rotulo, [rotulo](const QString& linha, bool) { rotulo->setText(linha); });
  ++threadsAtualizacao;
  connect(this, &QThread::finished, this, &QObject::deleteLater);
  start();
}

tAtualizar::~tAtualizar() {
  wait();
  --threadsAtualizacao;
}

bool tAtualizar::EmCurso() { return threadsAtualizacao > 0; }

void tAtualizar::run() {
  if (CorAut && !HorarioDeAtualizar(momento_)) {
    EstadoAtualizacao().emAndamento = false;
    return;
  }
  LimparCacheInternet();
  if (BaiVer != Versao)
    NovaVersao();
  else
    Correcoes();
}

void tAtualizar::NovaVersao() {
  const QString pacote = QStringLiteral("Atualiza") + nomes_.novaVersao + BaiVer + QStringLiteral("PostgreSql.zip");
  if (!Baixar(pacote)) return;
  EstadoAtualizacao().emAndamento = false;
  Instalar(pacote);
}

void tAtualizar::Correcoes() {
  bool instalou = false;
  if (Baixar(ListaVersoes)) {
    const TIni lista(Temporario(ListaVersoes));
    const QString secao = nomes_.correcoes;
    if (Build < lista.ReadString(secao, Versao, QStringLiteral("0")).trimmed().toInt() || !CorAut) {
      const QString pacote = QStringLiteral("Corrige") + secao + Versao + QStringLiteral("PostgreSql.zip");
      QFile::remove(Temporario(pacote));
      if (Baixar(pacote)) {
        Rotulo(QStringLiteral("Download concluído e salvo em ") + temporaria_);
        EstadoAtualizacao().emAndamento = false;
        Instalar(pacote);
        instalou = true;
      }
    }
    if (lista.ReadString(secao, CalcularVersao(Versao, 2), QStringLiteral("0")).trimmed().toInt() > 0) {
      const QString completo = QStringLiteral("Atualiza") + secao + Versao + QStringLiteral(".zip");
      const QString seguinte = QStringLiteral("Atualiza") + secao + CalcularVersao(Versao, 1) + QStringLiteral(".zip");
      if (Baixar(completo) && Baixar(seguinte)) {
        EstadoAtualizacao().emAndamento = false;
        Instalar(seguinte);
        instalou = true;
      }
    }
  }
  QFile::remove(Temporario(ListaVersoes));
  if (!instalou && vLab) Rotulo(QStringLiteral("Correção não encontrada"));
}

// Without an https address nothing is fetched.
bool tAtualizar::Baixar(const QString& arquivo) {
  if (endereco_.isEmpty()) return false;
  std::function<void(const QString&)> progresso;
  if (destino_) progresso = [this](const QString& texto) { Rotulo(texto); };
  return BaixarArquivo(endereco_ + arquivo, Temporario(arquivo), progresso);
}

void tAtualizar::Instalar(const QString& pacote) {
  const QString copia = CopiarDescompactador(descompactador_);
  if (copia.isEmpty()) {
    Rotulo(QStringLiteral("Descompactador não configurado, pacote salvo em ") + Temporario(pacote));
    return;
  }
  ExecutarAguardando(QStringList{copia} + ArgumentosDescompactador({pacote, temporaria_, sistema_,
                                                                    QStringLiteral("corrige"), executavel_, Versao}));
}

void tAtualizar::Rotulo(const QString& texto) const { destino_.Escrever(texto, true); }

QString tAtualizar::Temporario(const QString& arquivo) const { return temporaria_ + u'/' + arquivo; }
