object Q38_04: TQ38_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 834
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>Dependent children or students<.>'
      ''
      '<T1>Did you have dependent children or students during the period 1 July<.>'
      '<T1>2000 to 30 June 2001 ?<.>')
  end
end
