object QCGT_60: TQCGT_60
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
      '<T1>At the time you ceased to be an Australian resident during the income'
      'year, did you own or have an interest in any CGT assets that did not'
      'have a necessary connection with Australia to which an exception does'
      'not apply?<.>'
      ''
      'This is CGT event I1.')
  end
end
