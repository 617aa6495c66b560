#include "foundation/geral/dicionario_leitura.h"

#include "foundation/ini/ini.h"

QString Relacionamento::Tabela() const {
  const int sufixo = chave.indexOf(u'_');
  return sufixo < 0 ? chave : chave.left(sufixo);
}

QString Relacionamento::Destino() const { return valor.section(u'=', 1).section(u'|', 0, 0).trimmed(); }

QString Relacionamento::ChaveRelacionada() const {
  const QString esquerda = valor.section(u'=', 0, 0);
  const int ponto = esquerda.indexOf(u'.');
  return (ponto < 0 ? esquerda : esquerda.mid(ponto + 1)).trimmed();
}

LeituraDicionario::LeituraDicionario() : ini_(std::make_unique<TIni>(QStringLiteral("\\ini\\tabelas.ini"))) {}
LeituraDicionario::~LeituraDicionario() = default;

QStringList LeituraDicionario::Tabelas() const { return ini_->ReadSection(QStringLiteral("tabelas")); }

QString LeituraDicionario::Titulo(const QString& tabela) const {
  return ini_->ReadString(QStringLiteral("tabelas"), tabela).section(u'|', 0, 0);
}

QStringList LeituraDicionario::Campos(const QString& tabela) const {
  return ini_->ReadSection(tabela + QStringLiteral(".campos"));
}

bool LeituraDicionario::TemCampo(const QString& tabela, const QString& campo) const {
  return Campos(tabela).contains(campo, Qt::CaseInsensitive);
}

bool LeituraDicionario::TemTabela(const QString& tabela) const { return !Campos(tabela).isEmpty(); }

QString LeituraDicionario::Tipo(const QString& tabela, const QString& campo) const {
  return ini_->ReadString(tabela + QStringLiteral(".campos"), campo).remove(u'*').trimmed().toUpper();
}

QString LeituraDicionario::Rotulo(const QString& tabela, const QString& campo) const {
  return ini_->ReadString(tabela + QStringLiteral(".DisplayLabel"), campo);
}

std::vector<std::pair<QString, QString>> LeituraDicionario::Secao(const QString& secao) const {
  std::vector<std::pair<QString, QString>> r;
  for (const QString& linha : ini_->ReadSection(secao, true)) {
    const int igual = linha.indexOf(u'=');
    r.emplace_back(igual < 0 ? linha : linha.left(igual), igual < 0 ? QString() : linha.mid(igual + 1));
  }
  return r;
}

std::vector<Relacionamento> LeituraDicionario::Relacionamentos(const QString& tabela) const {
  std::vector<Relacionamento> r;
  for (auto& [chave, valor] : Secao(tabela + QStringLiteral(".relacionamentos"))) r.push_back({chave, valor});
  return r;
}

bool FiltroProdutoDeclarado(const QString& tabela) {
  const LeituraDicionario dicionario;
  return dicionario.TemTabela(tabela) && dicionario.TemCampo(QStringLiteral("mercador"), QStringLiteral("Cod") + tabela);
}

QString ParteCampo(const QString& item) {
  const int ponto = item.indexOf(u'.');
  return (ponto < 0 ? item : item.mid(ponto + 1)).trimmed();
}

QString ParteTabela(const QString& item) {
  const int ponto = item.indexOf(u'.');
  return ponto < 0 ? QString() : item.left(ponto).trimmed();
}
