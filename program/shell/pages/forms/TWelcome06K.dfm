object Welcome06K: TWelcome06K
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 194
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Future tax returns<.>'
      ''
      'Will you need to lodge a tax return in the future?'
      ''
      'This may be your last return if, for example:'
      '<X16>- your only income next year will be a pension or allowance on'
      '<X24>which no tax is payable;'
      '<X16>- your income will be below the tax-free threshold; or'
      '<X16>- you are leaving Australia permanently.')
  end
end
