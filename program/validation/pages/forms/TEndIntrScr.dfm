object EndIntrScr: TEndIntrScr
  Left = 0
  Top = 0
  Caption = 'Other Items'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  HelpContext = 177
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl3: TTextLbl
    Left = 8
    Top = 8
    Width = 455
    Height = 270
    Text.Strings = (
      '<T1>You have completed the <T3>Morvane<.;T1> interview.<.;L15>'
      ''
      '<L10>If you click on <T1>Next<.> <T2>Morvane<.> will provide you with an estimate'
      'of your assessment based on the information you provided'
      'in the interview.<L15>'
      ''
      '<L10>After the estimate, <T2>Morvane<.> will take you to the validation section.'
      'Here <T2>Morvane<.> checks your income tax return for errors. If there are'
      'any errors in your tax return, you will be asked to fix them.<L15>'
      ''
      '<L10>When you have corrected any errors, you should print a copy'
      'of your tax return and any supporting documents and keep'
      'them for your records.'
      '')
  end
  object YBLbl: TTextLbl
    Left = 8
    Top = 290
    Width = 455
    Height = 60
    Color = 9502719
    CalculateHeight = True
    Text.Strings = (
      '<s1><X10>If you have not yet completed your tax return, you can close the <T2>Morvane<.>'
      'interview and save your data for this <T2>Morvane<.> tax return file. You can then '
      'complete your <T2>Morvane<.> tax return at a later stage. ')
  end
end
