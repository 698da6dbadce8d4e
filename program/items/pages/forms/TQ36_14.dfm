object Q36_14: TQ36_14
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 206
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
      '<S12;T1>Housekeeper<.>'
      ''
      '<T1>Do you need to have special circumstances considered?<.>'
      ''
      'The Corvath may allow a housekeeper tax offset in special'
      'circumstances, even when the conditions for it were not met.')
  end
end
