object QCGT_39a: TQCGT_39a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Shares'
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
      '<T1>Did you own or have an interest in shares (including rights, options,'
      'etc.) during the 2000-2001 income year?<.>'
      ''
      'Shares include rights and options over shares. Answer Yes also when only'
      'some of your shares were sold, cancelled or otherwise disposed of.')
  end
end
