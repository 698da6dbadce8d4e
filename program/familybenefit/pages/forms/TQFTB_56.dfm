object QFTB_56: TQFTB_56
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 576
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>You have entered the maintenance information for every dependant'
      'that needs it. Do you want to continue?<.>'
      ''
      'Select "No" to review the maintenance information of a dependant.')
  end
end
