#include <QDir>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/configuracoes_ini.h"
#include "nfe/model/dono_configuracoes.h"
#include "nfe/model/eventos.h"
#include "nfe/model/rotinas_texto.h"

namespace {
bool TerminaComSeparadorConf(const QString& pasta) { return pasta.endsWith(u'/') || pasta.endsWith(u'\\'); }

QString ComSeparadorFinalConf(const QString& pasta) {
  return pasta.isEmpty() || TerminaComSeparadorConf(pasta) ? pasta : pasta + u'/';
}

// The program folder with a trailing separator.
QString PastaProgramaConf() {
  return ComSeparadorFinalConf(PastaSistema.isEmpty() ? QDir::currentPath() : PastaSistema);
}

// Only ASCII letters and digits: a name taken from a document never climbs
// out of the download folder.
QString LetrasEDigitosConf(const QString& texto) {
  QString r;
  for (QChar c : texto)
    if (c.unicode() < 128 && c.isLetterOrNumber()) r += c;
  return r;
}
}  // namespace

QString TOrdenacaoPathItem::GetDisplayName() const {
  switch (Item) {
    case TTagOrdenacaoPath::opCNPJ: return QStringLiteral("CNPJ");
    case TTagOrdenacaoPath::opModelo: return QStringLiteral("Modelo");
    case TTagOrdenacaoPath::opData: return QStringLiteral("Data");
    case TTagOrdenacaoPath::opLiteral: return QStringLiteral("Literal");
    case TTagOrdenacaoPath::opNenhum: break;
  }
  return QStringLiteral("(nenhum)");
}

TOrdenacaoPathItem& TOrdenacaoPath::Add() { return itens_.emplace_back(); }

TArquivosConf::TArquivosConf(TConfiguracoes* configuracoes)
    : TParteConf(configuracoes, QStringLiteral("ArquivosConf")) {}

QString TArquivosConf::PastaPadrao(QString& campo, const QString& nome) const {
  if (campo.trimmed().isEmpty() && Dono()) campo = PastaProgramaConf() + nome;
  campo = ComSeparadorFinalConf(campo.trimmed());
  return campo;
}

QString TArquivosConf::PathSalvar() const { return PastaPadrao(pathSalvar_, QStringLiteral("Docs")); }

QString TArquivosConf::PathSchemas() const { return PastaPadrao(pathSchemas_, QStringLiteral("Schemas")); }

QString TArquivosConf::IniServicos() const {
  if (iniServicos_.trimmed().isEmpty() && Dono())
    iniServicos_ = PastaProgramaConf() + Configuracoes().WebServices().ResourceName + QStringLiteral(".ini");
  iniServicos_ = iniServicos_.trimmed();
  return iniServicos_;
}

void TArquivosConf::SetSepararPorMes(bool valor) {
  separarPorMes_ = valor;
  if (!valor) separarPorDia_ = false;
}

void TArquivosConf::SetSepararPorDia(bool valor) {
  separarPorDia_ = valor;
  if (valor) separarPorMes_ = true;
}

QString TArquivosConf::JuntarPasta(const QString& pasta, const QString& parte) {
  return (TerminaComSeparadorConf(pasta) ? pasta : pasta + u'/') + parte;
}

void TArquivosConf::CriarPasta(const QString& pasta) { QDir().mkpath(ResolverCaminho(pasta)); }

void TArquivosConf::DerivarOrdenacao() {
  if (OrdenacaoPath.Count() > 0) return;
  if (SepararPorCNPJ) OrdenacaoPath.Add().Item = TTagOrdenacaoPath::opCNPJ;
  if (SepararPorModelo) OrdenacaoPath.Add().Item = TTagOrdenacaoPath::opModelo;
  if (SepararPorAno || SepararPorMes() || SepararPorDia()) OrdenacaoPath.Add().Item = TTagOrdenacaoPath::opData;
  if (AdicionarLiteral) OrdenacaoPath.Add().Item = TTagOrdenacaoPath::opLiteral;
}

QString TArquivosConf::ParteData(const QDateTime& Data) const {
  const QDate dia = Data.isNull() ? Relogio::Agora().date() : Data.date();
  QStringList partes;
  if (SepararPorAno) partes << dia.toString(QStringLiteral("yyyy"));
  if (SepararPorMes())
    partes << dia.toString(SepararPorAno ? QStringLiteral("MM") : QStringLiteral("yyyyMM"));
  if (SepararPorDia()) partes << dia.toString(QStringLiteral("dd"));
  return partes.join(u'/');
}

QString TArquivosConf::GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ,
                               const QDateTime& Data, const QString& ModeloDescr) {
  QString pasta = APath.trimmed().isEmpty() ? PathSalvar() : APath;
  DerivarOrdenacao();
  for (int i = 0; i < OrdenacaoPath.Count(); ++i) {
    switch (OrdenacaoPath.Items(i).Item) {
      case TTagOrdenacaoPath::opCNPJ: {
        QString digitos = ExtrairDigitos(CNPJ);
        if (digitos.isEmpty() && Fachada()) digitos = ExtrairDigitos(Fachada()->CertCNPJ());
        if (!digitos.isEmpty()) pasta = JuntarPasta(pasta, digitos);
        break;
      }
      case TTagOrdenacaoPath::opModelo:
        pasta = JuntarPasta(pasta, ModeloDescr.isEmpty() && Dono() ? Dono()->GetNomeModeloDFe() : ModeloDescr);
        break;
      case TTagOrdenacaoPath::opData: {
        const QString data = ParteData(Data);
        if (!data.isEmpty()) pasta = JuntarPasta(pasta, data);
        break;
      }
      case TTagOrdenacaoPath::opLiteral:
        if (!ALiteral.isEmpty() && !pasta.endsWith(ALiteral, Qt::CaseInsensitive)) pasta = JuntarPasta(pasta, ALiteral);
        break;
      case TTagOrdenacaoPath::opNenhum: break;
    }
  }
  CriarPasta(pasta);
  return pasta;
}

QString TArquivosConf::BaseDownload(const QString& xNome) {
  if (DownloadDFe.PathDownload.isEmpty()) DownloadDFe.PathDownload = PathSalvar();
  const QString nome = LetrasEDigitosConf(xNome);
  return DownloadDFe.SepararPorNome && !nome.isEmpty() ? JuntarPasta(DownloadDFe.PathDownload, nome)
                                                       : DownloadDFe.PathDownload;
}

QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& CNPJ, const QDateTime& Data) {
  return GetPath(BaseDownload(xNome), QStringLiteral("Down"), CNPJ, Data);
}

QString TArquivosConf::AcrescentarLiteralEvento(const QString& pasta, TnfTpEvento tipoEvento) const {
  if (!AdicionarLiteral) return pasta;
  const QString r = JuntarPasta(pasta, TpEventoToLiteral(tipoEvento));
  CriarPasta(r);
  return r;
}

QString TArquivosConf::GetPathDownloadEvento(TnfTpEvento tipoEvento, const QString& xNome, const QString& CNPJ,
                                             const QDateTime& Data) {
  return AcrescentarLiteralEvento(GetPath(BaseDownload(xNome), QStringLiteral("Evento"), CNPJ, Data), tipoEvento);
}

void TArquivosConf::Assign(const TArquivosConf& de) {
  SetPathSalvar(de.PathSalvar());
  SetPathSchemas(de.PathSchemas());
  SetIniServicos(de.IniServicos());
  Salvar = de.Salvar;
  AdicionarLiteral = de.AdicionarLiteral;
  SepararPorCNPJ = de.SepararPorCNPJ;
  SepararPorModelo = de.SepararPorModelo;
  SetSepararPorMes(de.SepararPorMes());
  SetSepararPorDia(de.SepararPorDia());
  DownloadDFe.Assign(de.DownloadDFe);
  OrdenacaoPath.Assign(de.OrdenacaoPath);
}

void TArquivosConf::GravarIni(TIni& AIni) {
  const QString s = Secao();
  if (s.isEmpty()) return;
  AIni.WriteString(s, QStringLiteral("PathSalvar"), PathSalvar());
  AIni.WriteString(s, QStringLiteral("PathSchemas"), PathSchemas());
  AIni.WriteString(s, QStringLiteral("IniServicos"), IniServicos());
  AIni.WriteBool(s, QStringLiteral("SalvarArq"), Salvar);
  AIni.WriteBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
  AIni.WriteBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
  AIni.WriteBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
  AIni.WriteBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
  AIni.WriteBool(s, QStringLiteral("SepararPorMes"), SepararPorMes());
  AIni.WriteBool(s, QStringLiteral("SepararPorDia"), SepararPorDia());
  AIni.WriteString(s, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
  AIni.WriteBool(s, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const TIni& AIni) {
  const QString s = Secao();
  if (s.isEmpty()) return;
  SetPathSalvar(AIni.ReadString(s, QStringLiteral("PathSalvar"), PathSalvar()));
  SetPathSchemas(AIni.ReadString(s, QStringLiteral("PathSchemas"), PathSchemas()));
  SetIniServicos(AIni.ReadString(s, QStringLiteral("IniServicos"), IniServicos()));
  Salvar = AIni.ReadBool(s, QStringLiteral("SalvarArq"), Salvar);
  AdicionarLiteral = AIni.ReadBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
  SepararPorCNPJ = AIni.ReadBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
  SepararPorModelo = AIni.ReadBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
  SepararPorAno = AIni.ReadBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
  SetSepararPorMes(AIni.ReadBool(s, QStringLiteral("SepararPorMes"), SepararPorMes()));
  SetSepararPorDia(AIni.ReadBool(s, QStringLiteral("SepararPorDia"), SepararPorDia()));
  DownloadDFe.PathDownload = AIni.ReadString(s, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
  DownloadDFe.SepararPorNome = AIni.ReadBool(s, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}
