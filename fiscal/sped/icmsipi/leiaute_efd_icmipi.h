#pragma once
// The layout code and the file name of a period, both taken from its end.
#include <QDate>
#include <QString>

// "008" before 2015, "009" in 2015, "010" in 2016, "011" from 2017.
QString CodigoVersaoEfdIcmIpi(const QDate& fim);
// "EFD_ICMS_IPI_<MM>_<YYYY>.txt".
QString NomeArquivoEfdIcmIpi(const QDate& fim);
// TIPO_ITEM of a product by its section's type; nullopt-like -1 stands for
// a product or section that was not found.
QString TipoItemEfd(int tipoSecao);
constexpr int kSecaoNaoEncontrada = -1;
