object QCGT_61: TQCGT_61
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Ceasing to be a resident'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Did this CGT event happen to another asset that you owned or had an'
      'interest in because you ceased to be an Australian resident?<.>')
  end
end
