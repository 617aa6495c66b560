#include "nfe/model/configuracoes.h"

#include <QFile>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "nfe/model/configuracoes_ini.h"
#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/excecao_dfe.h"

TParteConf::TParteConf(TConfiguracoes* configuracoes, const QString& nome)
    : QObject(configuracoes), fpConfiguracoes(configuracoes) {
  setObjectName(nome);
}

DonoConfiguracoes* TParteConf::Dono() const { return fpConfiguracoes->Dono(); }

AjustesFachadaSSL* TParteConf::Fachada() const {
  DonoConfiguracoes* dono = Dono();
  return dono ? &dono->SSL() : nullptr;
}

QString TParteConf::Secao() const { return fpConfiguracoes->SessaoIni; }

TConfiguracoes::TConfiguracoes(QObject* AOwner) : TConfiguracoes(AOwner, SemPartes{}) { CriarPartes(); }

TConfiguracoes::TConfiguracoes(QObject* AOwner, SemPartes) : QObject(AOwner) {
  if (AOwner) {
    dono_ = dynamic_cast<DonoConfiguracoes*>(AOwner);
    if (!dono_) throw EVAZaDFeException(QStringLiteral("Owner de TConfiguracoes deve ser do tipo TVAZaDFe"));
  }
}

void TConfiguracoes::CriarPartes() {
  fpGeral = CriarGeralConf();
  fpWebServices = CriarWebServicesConf();
  fpCertificados = CriarCertificadosConf();
  fpArquivos = CriarArquivosConf();
  fpRespTec = CriarRespTecConf();
}

TGeralConf* TConfiguracoes::CriarGeralConf() { return new TGeralConf(this); }
TWebServicesConf* TConfiguracoes::CriarWebServicesConf() { return new TWebServicesConf(this); }
TCertificadosConf* TConfiguracoes::CriarCertificadosConf() { return new TCertificadosConf(this); }
TArquivosConf* TConfiguracoes::CriarArquivosConf() { return new TArquivosConf(this); }
TRespTecConf* TConfiguracoes::CriarRespTecConf() { return new TRespTecConf(this); }

void TConfiguracoes::Assign(const TConfiguracoes& DeConfiguracoes) {
  Geral().Assign(DeConfiguracoes.Geral());
  WebServices().Assign(DeConfiguracoes.WebServices());
  Certificados().Assign(DeConfiguracoes.Certificados());
  Arquivos().Assign(DeConfiguracoes.Arquivos());
  RespTec().Assign(DeConfiguracoes.RespTec());
}

void TConfiguracoes::GravarIni(TIni& AIni) {
  AIni.Restringir();
  Geral().GravarIni(AIni);
  WebServices().GravarIni(AIni);
  Certificados().GravarIni(AIni);
  Arquivos().GravarIni(AIni);
  RespTec().GravarIni(AIni);
}

void TConfiguracoes::LerIni(const TIni& AIni) {
  Geral().LerIni(AIni);
  WebServices().LerIni(AIni);
  Certificados().LerIni(AIni);
  Arquivos().LerIni(AIni);
  RespTec().LerIni(AIni);
}

void TConfiguracoes::LerParams(const QString& NomeArqParams) {
  QFile arquivo(ResolverCaminho(NomeArqParams));
  if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
    throw EVAZaDFeException(QStringLiteral("Arquivo de Parâmetro não encontrado: ") + NomeArqParams);
  WebServices().Params = LinhasDeTextoConf(arquivo.readAll());
}

TRespTecConf::TRespTecConf(TConfiguracoes* configuracoes) : TParteConf(configuracoes, QStringLiteral("RespTecConf")) {}

void TRespTecConf::Assign(const TRespTecConf& de) {
  IdCSRT = de.IdCSRT;
  CSRT = de.CSRT;
}

void TRespTecConf::GravarIni(TIni& AIni) {
  if (Secao().isEmpty()) return;
  AIni.WriteInteger(Secao(), QStringLiteral("IdCSRT"), IdCSRT);
  AIni.WriteString(Secao(), QStringLiteral("CSRT"), CSRT);
}

void TRespTecConf::LerIni(const TIni& AIni) {
  if (Secao().isEmpty()) return;
  IdCSRT = LerInteiroConf(AIni, Secao(), QStringLiteral("IdCSRT"), IdCSRT);
  CSRT = AIni.ReadString(Secao(), QStringLiteral("CSRT"), CSRT);
}
